#pragma once
#include <QDialog>
#include <functional>

#include "platform/templatedialog.h"

class QButtonGroup;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::qt {

// Asks for a folding template's triangle side (a spin box within the
// dialog's range, so it cannot be out of range), its paper and its file,
// with a file chooser for PDF or SVG.
class TemplateChooser : public QDialog {
 public:
  TemplateChooser(const TemplateDialog& dialog, const TemplateChoice& initial,
                  QWidget* parent = nullptr);

  TemplateChoice chosen() const;

  QDoubleSpinBox* sideBox() const { return side_; }
  QDoubleSpinBox* bleedBox() const { return bleed_; }
  QLineEdit* fileEdit() const { return file_; }
  QPushButton* saveButton() const { return save_; }

 private:
  void browse();

  QDoubleSpinBox* side_;
  QDoubleSpinBox* bleed_;
  QButtonGroup* papers_;
  QLineEdit* file_;
  QPushButton* save_;
};

// The runner for the neutral dialog: shows a TemplateChooser modally.
std::function<bool(TemplateChoice&)> templateDialogRunner(const TemplateDialog& dialog);

}  // namespace platform::qt

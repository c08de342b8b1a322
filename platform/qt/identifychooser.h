#pragma once
#include <QDialog>
#include <functional>

#include "platform/identifydialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform::qt {

// "Identify a flexagon...": the strip's digits and the faces of its fronts
// and backs in fields of their own, the matches in a list that shows each
// map as it is selected, and what went wrong said in the dialog itself.
class IdentifyChooser : public QDialog {
 public:
  explicit IdentifyChooser(IdentifyDialog& dialog, QWidget* parent = nullptr);

  QLineEdit* digitsEdit() const { return digits_; }
  QLineEdit* frontEdit() const { return front_; }
  QLineEdit* backEdit() const { return back_; }
  QListWidget* matchList() const { return matches_; }
  QLabel* failureLabel() const { return failure_; }
  QPushButton* identifyButton() const { return identify_; }

 private:
  void identify();
  void showAnswer();
  void countDigits();

  IdentifyDialog& dialog_;
  QLineEdit* digits_;
  QLineEdit* front_;
  QLineEdit* back_;
  QLabel* count_;
  QLabel* note_;
  QLabel* failure_;
  QListWidget* matches_;
  QPushButton* identify_;
};

// The runner for the neutral dialog: shows an IdentifyChooser modally.
std::function<void(IdentifyDialog&)> identifyDialogRunner();

}  // namespace platform::qt

#pragma once
#include <QColor>
#include <QDialog>
#include <functional>

#include "platform/font.h"

class QFontDialog;
class QPushButton;

namespace platform::qt {

// Picks a font's family, size, style and colour. Qt's font dialog has no
// colour choice, so its widget is embedded next to a colour button.
class FontChooser : public QDialog {
 public:
  FontChooser(const Font& initial, QWidget* parent = nullptr);

  // The font as chosen so far, with its height in pixels.
  Font chosenFont() const;
  void setColor(const QColor& color);

  QFontDialog* fontWidget() const { return fonts_; }
  QPushButton* colorButton() const { return colorButton_; }

 private:
  void pickColor();

  Font initial_;
  QFontDialog* fonts_;
  QPushButton* colorButton_;
  QColor color_;
};

// The runner for a neutral FontDialog: shows a FontChooser modally.
std::function<bool(Font&)> fontDialogRunner();

}  // namespace platform::qt

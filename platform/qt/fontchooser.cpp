#include "platform/qt/fontchooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/imagecanvas.h"

namespace platform::qt {

namespace {

// The dialog lists sizes in points; the program keeps heights in pixels.
QFont dialogFont(const Font& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSize(font.size() > 0 ? font.size() : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  // The list holds the families that exist: show the one that stands in.
  f.setFamily(QFontInfo(f).family());
  // The dialog picks its style by name and falls back to the first one listed
  // (for some families an oblique one); name the plain or bold style.
  QString best;
  for (const QString& style : QFontDatabase::styles(f.family())) {
    const QFont candidate = QFontDatabase::font(f.family(), style, f.pointSize());
    const bool bold = candidate.weight() >= QFont::DemiBold;
    const bool light = candidate.weight() < QFont::Normal;
    if (bold == font.bold && !light && candidate.italic() == font.italic &&
        (best.isEmpty() || style.size() < best.size())) {
      best = style;
    }
  }
  if (!best.isEmpty()) f.setStyleName(best);
  return f;
}

QIcon swatch(const QColor& color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(color);
  return QIcon(pixmap);
}

}  // namespace

FontChooser::FontChooser(const Font& initial, QWidget* parent)
    : QDialog(parent), initial_(initial), color_(toQColor(initial.color)) {
  setWindowTitle("Font");

  fonts_ = new QFontDialog(this);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setSizeGripEnabled(false);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setCurrentFont(dialogFont(initial));

  auto* colorLabel = new QLabel("Color:", this);
  colorButton_ = new QPushButton(this);
  colorButton_->setText(color_.name());
  colorButton_->setIcon(swatch(color_));
  colorLabel->setBuddy(colorButton_);
  connect(colorButton_, &QPushButton::clicked, this, [this] { pickColor(); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(colorButton_);
  colorRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
}

void FontChooser::setColor(const QColor& color) {
  color_ = color;
  colorButton_->setText(color.name());
  colorButton_->setIcon(swatch(color));
}

void FontChooser::pickColor() {
  const QColor picked = QColorDialog::getColor(color_, this, "Color");
  if (picked.isValid()) setColor(picked);
}

Font FontChooser::chosenFont() const {
  const QFont f = fonts_->currentFont();
  Font font = initial_;
  // The program's font names may stand for substitutes; while the user keeps
  // the family the name stays the program's own.
  const QString family = f.family();
  if (family != dialogFont(initial_).family() && family != QString::fromStdString(initial_.name)) {
    font.name = family.toStdString();
  }
  if (f.pointSize() > 0) {
    if (f.pointSize() != initial_.size()) font.setSize(f.pointSize());
  } else if (f.pixelSize() > 0) {
    font.height = f.pixelSize();
  }
  font.bold = f.bold();
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikeOut = f.strikeOut();
  font.color = fromQColor(color_);
  return font;
}

std::function<bool(Font&)> fontDialogRunner() {
  return [](Font& font) {
    FontChooser chooser(font, QApplication::activeWindow());
    if (chooser.exec() != QDialog::Accepted) return false;
    font = chooser.chosenFont();
    return true;
  };
}

}  // namespace platform::qt

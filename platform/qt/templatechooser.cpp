/*
 * Shows a modal form for a folding template's side, paper, file and bleed, and turns what is left
 * in it into a TemplateChoice. The runner builds a chooser from the last choice and runs it; only
 * when it is accepted does it write the new choice back and remember the file's folder. Side and
 * bleed come in and go out as text, with a number in the spin boxes between. A file name without a
 * folder is resolved against the save folder both when the form opens and when the choice is read.
 */
#include "platform/qt/templatechooser.h"
#include "platform/qt/savefolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform::qt {

namespace {

// These two texts are both offered to the file dialog and compared with the filter it hands back,
// so each must stay one shared constant.
const char* const pdfFilter = "PDF, to print (*.pdf)";
const char* const svgFilter = "SVG, for cutting machines (*.svg)";

// A name without a folder goes into the folder the save dialogs start in.
QString inSaveFolder(const QString& name) {
  // An empty name stays empty, since a folder put before it would look like a name and enable
  // Save.
  if (name.isEmpty() || QFileInfo(name).isAbsolute()) return name;
  return QDir(saveFolder()).absoluteFilePath(name);
}

}  // namespace

// The bleed handler keeps a reference to dialog, so dialog must outlive the chooser. The widgets
// are children of the chooser, or become so through the layout, and are deleted with it.
TemplateChooser::TemplateChooser(const TemplateDialog& dialog, const TemplateChoice& initial,
                                 QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Folding template");

  side_ = new QDoubleSpinBox(this);
  side_->setRange(dialog.minSideMm, dialog.maxSideMm);
  side_->setDecimals(1);
  side_->setSuffix(" mm");
  bool known = false;
  const double side = QString::fromStdString(initial.sideMm).trimmed().toDouble(&known);
  side_->setValue(known ? side : 40);
  side_->setToolTip(QString("The side of each triangle as printed, %1 to %2 mm")
                        .arg(dialog.minSideMm)
                        .arg(dialog.maxSideMm));

  bleed_ = new QDoubleSpinBox(this);
  bleed_->setRange(0, dialog.maxBleedMm);
  bleed_->setDecimals(1);
  bleed_->setSingleStep(0.5);
  bleed_->setSuffix(" mm");
  // A spin box shows this text in place of the number at its minimum, here 0.
  bleed_->setSpecialValueText("None");
  const double bleed = QString::fromStdString(initial.bleedMm).trimmed().toDouble(&known);
  bleed_->setValue(known ? bleed : 0);
  bleed_->setToolTip(
      QString("How far the colours run past the cut lines, %1 to %2 mm, so that a print a little "
              "off on the back shows no white edge")
          .arg(dialog.minBleedMm)
          .arg(dialog.maxBleedMm));
  // Below the smallest bleed there is only none.
  connect(bleed_, &QDoubleSpinBox::valueChanged, this, [this, &dialog](double value) {
    // With a least bleed of 2, a value of 1 becomes 2. setValue emits valueChanged again, but 2 is
    // not below the least, so the second call does nothing.
    if (value > 0 && value < dialog.minBleedMm) bleed_->setValue(dialog.minBleedMm);
  });

  papers_ = new QButtonGroup(this);
  auto* paperRow = new QHBoxLayout;
  for (int i = 0; i < static_cast<int>(dialog.papers.size()); ++i) {
    auto* button = new QRadioButton(QString::fromStdString(dialog.papers[i]), this);
    // The button's id is its index in dialog.papers, which is what checkedId() gives back in
    // chosen().
    papers_->addButton(button, i);
    paperRow->addWidget(button);
  }
  paperRow->addStretch();
  // An index with no paper finds no button, and then none starts checked.
  if (QAbstractButton* button = papers_->button(initial.paper)) button->setChecked(true);

  file_ = new QLineEdit(inSaveFolder(QString::fromStdString(initial.file)), this);
  file_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  auto* browse = new QPushButton("Browse...", this);
  connect(browse, &QPushButton::clicked, this, [this] { this->browse(); });
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(browse);

  // A label made for a row of several widgets leads to the one to type in.
  auto* fileLabel = new QLabel("&File:", this);
  fileLabel->setBuddy(file_);
  auto* form = new QFormLayout;
  form->addRow("Triangle &side:", side_);
  form->addRow("Paper:", paperRow);
  form->addRow(fileLabel, fileRow);
  form->addRow("&Bleed:", bleed_);
  auto* hint = new QLabel(
      "A .pdf file prints front and back pages for double-sided printing; "
      "a .svg file in millimetres suits cutting machines.",
      this);
  hint->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  // The box owns the button; save_ only points to it, to switch it on and off.
  save_ = buttons->button(QDialogButtonBox::Save);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Nothing to save to without a name.
  const auto updateSave = [this] { save_->setEnabled(!file_->text().trimmed().isEmpty()); };
  connect(file_, &QLineEdit::textChanged, this, updateSave);
  // The name was set before the connection was made, so the first state has to be worked out by
  // hand.
  updateSave();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(hint);
  layout->addWidget(buttons);
  // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Starts the file chooser from the name in the edit, with the filter that fits its ending.
// Cancelling gives an empty name and leaves the edit as it was.
void TemplateChooser::browse() {
  const bool svg = file_->text().endsWith(".svg", Qt::CaseInsensitive);
  QString filter = svg ? svgFilter : pdfFilter;
  // The filter is passed by address: it selects the kind shown first and comes back as the kind
  // the user picked.
  QString name = QFileDialog::getSaveFileName(this, "Folding template file", file_->text(),
                                              QString(pdfFilter) + ";;" + svgFilter, &filter);
  if (name.isEmpty()) return;
  const QString suffix = QFileInfo(name).suffix().toLower();
  // Only pdf and svg count as endings, in any case. "plan.v2" has the suffix "v2", so with the PDF
  // filter it becomes "plan.v2.pdf".
  if (suffix != "pdf" && suffix != "svg") name += filter == svgFilter ? ".svg" : ".pdf";
  file_->setText(name);
}

TemplateChoice TemplateChooser::chosen() const {
  TemplateChoice choice;
  // The spin box keeps a value within the range; written as the shortest
  // text that gives it back.
  choice.sideMm = QString::number(side_->value(), 'g', 6).toStdString();
  // checkedId() is -1 when no paper is checked; the first paper, 0, is taken then.
  choice.paper = std::max(0, papers_->checkedId());
  choice.file = inSaveFolder(file_->text().trimmed()).toStdString();
  choice.bleedMm = QString::number(bleed_->value(), 'g', 6).toStdString();
  return choice;
}

// The returned function holds dialog by reference, so dialog must live as long as the function may
// be called. When the user cancels, choice is left untouched.
std::function<bool(TemplateChoice&)> templateDialogRunner(const TemplateDialog& dialog) {
  return [&dialog](TemplateChoice& choice) {
    TemplateChooser chooser(dialog, choice, QApplication::activeWindow());
    if (chooser.exec() != QDialog::Accepted) return false;
    choice = chooser.chosen();
    rememberSaveFolder(QString::fromStdString(choice.file));
    return true;
  };
}

}  // namespace platform::qt

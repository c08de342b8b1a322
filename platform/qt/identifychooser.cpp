/*
 * Shows a modal dialog over an IdentifyDialog, which holds the entry, the answer and the selected
 * match. The constructor fills the fields from that object; pressing Identify passes the typed
 * texts to it, and showAnswer then rebuilds the notes and the match list from its answer. Picking
 * another match goes straight back to it through select. The chooser keeps only a reference, so
 * the object must outlive it.
 */
#include "platform/qt/identifychooser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace platform::qt {

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

IdentifyChooser::IdentifyChooser(IdentifyDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle("Identify a flexagon");

  // Short enough for a small or scaled screen; the rest is in the help.
  auto* how = wrappedLabel(
      "Lay the strip flat and walk along it: 1 where it goes on to the right, 0 to the left. "
      "Faces: the front of each triangle, then its back; any separators.",
      this);
  how->setToolTip(
      "Take the flexagon apart at the glued edge and lay the strip flat. Walk along it from "
      "one end: write 1 where the strip goes on through the edge on your right, 0 where it "
      "goes on through the edge on your left. Type all the triangles (the glue tab may be "
      "counted or left out), or any third of them in a row. If the faces are numbered, add the "
      "number on the front of each triangle in the same order, and on its back; put blanks or "
      "commas between numbers of two digits.");

  digits_ = new QLineEdit(QString::fromStdString(dialog.entry.digits), this);
  front_ = new QLineEdit(QString::fromStdString(dialog.entry.front), this);
  back_ = new QLineEdit(QString::fromStdString(dialog.entry.back), this);
  digits_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  digits_->setPlaceholderText("101010101");
  front_->setPlaceholderText("optional: 1 2 2 3 3 1 1 2 2");
  back_->setPlaceholderText("optional: 3 3 1 1 2 2 3 3 1");
  count_ = new QLabel(this);
  connect(digits_, &QLineEdit::textChanged, this, [this] { countDigits(); });
  // The first text was set before the signal was connected, so the initial count is made by hand.
  countDigits();

  auto* form = new QFormLayout;
  form->addRow("Strip &digits:", digits_);
  form->addRow("", count_);
  form->addRow("&Front faces:", front_);
  form->addRow("&Back faces:", back_);

  note_ = wrappedLabel("", this);
  failure_ = wrappedLabel("", this);
  QPalette red = failure_->palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
  failure_->setPalette(red);
  matches_ = new QListWidget(this);
  matches_->setMinimumHeight(fontMetrics().height() * 3);
  connect(matches_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means nothing is current, and the row already selected needs no second select call.
    if (row >= 0 && row != dialog_.selected) dialog_.select(row);
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // ActionRole leaves the dialog open after a click, so the digits can be corrected and tried
  // again; the Close button ends it through rejected.
  identify_ = buttons->addButton("&Identify", QDialogButtonBox::ActionRole);
  identify_->setDefault(true);
  connect(identify_, &QPushButton::clicked, this, [this] { identify(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(how);
  layout->addLayout(form);
  layout->addWidget(note_);
  layout->addWidget(failure_);
  layout->addWidget(new QLabel("&Matches, best first:", this));
  layout->addWidget(matches_, 1);
  layout->addWidget(buttons);
  // Item 4 is the matches label: how, form, note and failure are items 0 to 3. The index must
  // follow any change to the order above. The buddy lets the label's Alt+M shortcut focus the
  // list.
  qobject_cast<QLabel*>(layout->itemAt(4)->widget())->setBuddy(matches_);
  showAnswer();
}

// The count as the digits are typed, so a glue tab counted shows at once.
void IdentifyChooser::countDigits() {
  int digits = 0;
  for (const QChar c : digits_->text()) digits += c == '0' || c == '1' ? 1 : 0;
  QString text = QString("%1 digits").arg(digits);
  // Nine digits read as a whole strip of order 3, or a third of one of order 9; 24 digits give
  // only order 8, since 24 is above 21.
  if (digits >= 9 && digits % 3 == 0) {
    text += QString(": a whole strip of order %1").arg(digits / 3);
    if (digits <= 21) text += QString(", or a third of one of order %1").arg(digits);
  } else if (digits >= 10 && digits % 3 == 1) {
    // Integer division drops the tab: 10 digits give order 3. With 11 digits neither branch
    // applies and only the count is shown.
    text += QString(": a whole strip of order %1 with its glue tab?").arg(digits / 3);
  }
  count_->setText(text);
}

void IdentifyChooser::identify() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dialog_.identify({digits_->text().toStdString(), front_->text().toStdString(),
                    back_->text().toStdString()});
  QApplication::restoreOverrideCursor();
  showAnswer();
}

void IdentifyChooser::showAnswer() {
  const IdentifyAnswer& answer = dialog_.answer;
  note_->setText(QString::fromStdString(answer.note));
  note_->setVisible(!answer.note.empty());
  failure_->setText(QString::fromStdString(answer.failure));
  failure_->setVisible(!answer.failure.empty());
  // Clearing the list and setting the row would otherwise emit currentRowChanged and run the
  // handler that calls select.
  const QSignalBlocker quiet(matches_);
  matches_->clear();
  for (const std::string& line : answer.matches) matches_->addItem(QString::fromStdString(line));
  matches_->setCurrentRow(dialog_.selected);
}

std::function<void(IdentifyDialog&)> identifyDialogRunner() {
  return [](IdentifyDialog& dialog) {
    // Lives on the stack: exec returns when the dialog closes, and the results stay in the
    // IdentifyDialog.
    IdentifyChooser chooser(dialog, QApplication::activeWindow());
    chooser.exec();
  };
}

}  // namespace platform::qt

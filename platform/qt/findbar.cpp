/*
 * Lays out the find bar and runs its searches. The buttons, the Enter keys caught by the event
 * filter and the public find methods all lead to find, which asks the memo and turns its answer
 * into a message. Messages go through say, which keeps the label, its tooltip and the field's
 * colour in step. The bar starts hidden.
 */
#include "platform/qt/findbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

namespace platform::qt {

namespace {

QToolButton* toolButton(const QString& text, const QString& tip, const char* name,
                        QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tip);
  button->setObjectName(name);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

FindBar::FindBar(Memo& memo, QWidget* parent)
    : QWidget(parent),
      memo_(memo),
      text_(new QLineEdit(this)),
      matchCase_(
          toolButton("Aa", "Match case: tell capital letters from small ones", "matchCase", this)),
      status_(new QLabel(this)) {
  setObjectName("findBar");
  text_->setObjectName("findText");
  text_->setPlaceholderText("Find in the messages");
  text_->setClearButtonEnabled(true);
  text_->setMinimumWidth(fontMetrics().averageCharWidth() * 14);
  // The filter sees Enter and Escape before the line edit does.
  text_->installEventFilter(this);
  matchCase_->setCheckable(true);
  status_->setObjectName("findStatus");
  // It takes the room that is left and may be cut short.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  auto* previous =
      toolButton(QString(QChar(0x25B2)), "Find the place before (Shift+F3)", "findPrevious", this);
  auto* next = toolButton(QString(QChar(0x25BC)), "Find the next place (F3)", "findNext", this);
  auto* close = toolButton(QString(QChar(0x00D7)), "Close the find bar (Esc)", "findClose", this);
  connect(previous, &QToolButton::clicked, this, [this] { findPrevious(); });
  connect(next, &QToolButton::clicked, this, [this] { findNext(); });
  // This is FindBar's own close, which hides the one in QWidget and also clears the message and
  // returns the focus.
  connect(close, &QToolButton::clicked, this, [this] { this->close(); });
  // A message about the former text no longer holds once the user edits it.
  connect(text_, &QLineEdit::textEdited, this, [this] { say({}, false); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(text_, 3);
  layout->addWidget(previous);
  layout->addWidget(next);
  layout->addWidget(matchCase_);
  layout->addWidget(status_, 2);
  layout->addWidget(close);
  hide();
}

void FindBar::say(const QString& text, bool notFound) {
  status_->setText(text);
  status_->setToolTip(text);
  // An empty style sheet takes the red away again.
  text_->setStyleSheet(notFound ? "QLineEdit { background: #ffd6d6; }" : QString());
}

void FindBar::open() {
  show();
  text_->setFocus(Qt::ShortcutFocusReason);
  text_->selectAll();
}

void FindBar::findNext() { find(true); }
void FindBar::findPrevious() { find(false); }

void FindBar::find(bool forward) {
  if (text_->text().isEmpty()) {
    open();
    return;
  }
  // A search can start while the bar is hidden; it is shown for the message, but the focus stays
  // where it is.
  if (isHidden()) show();
  const Memo::FindResult result =
      memo_.find({text_->text().toStdString(), matchCase_->isChecked()}, forward);
  if (result == Memo::FindResult::notFound) {
    say("Not found", true);
    return;
  }
  const QLocale locale;
  QString where =
      QString("Line %1 of %2")
          .arg(locale.toString(static_cast<qulonglong>(memo_.selectionStart().line + 1)),
               locale.toString(static_cast<qulonglong>(memo_.lines.count())));
  if (result == Memo::FindResult::foundAfterWrapping) {
    where += forward ? ", from the top" : ", from the bottom";
  }
  say(where, false);
}

void FindBar::close() {
  hide();
  say({}, false);
  // With no widget set, the bar does not direct the focus itself.
  if (returnFocusTo != nullptr) returnFocusTo->setFocus(Qt::OtherFocusReason);
}

// Enter finds the next place, Shift+Enter the one before; Escape closes.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Without Shift the masked value is 0, so the search goes forward. Returning true keeps the
      // key from the line edit and from what would handle it next.
      find((key->modifiers() & Qt::ShiftModifier) == 0);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform::qt

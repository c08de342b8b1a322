/*
 * Stacks a log view, a find bar and a status line, and wires them together. Window-wide key
 * actions lead to the find bar, the view's notices go to the status line, and BusyMode signals
 * drive the progress bar in it. The status line is shared by notices and progress, so it hides
 * only when both are done.
 */
#include "platform/qt/memopane.h"

#include <QAction>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/qt/busymode.h"
#include "platform/qt/findbar.h"
#include "platform/qt/logview.h"

namespace platform::qt {

namespace {
// How long a notice stays on the status line.
constexpr int noticeMilliseconds = 8000;
}  // namespace

// The status line must be made before the progress bar, which takes it as parent; the order of the
// members in the class decides this.
MemoPane::MemoPane(Memo& memo, QWidget* parent)
    : QWidget(parent),
      view_(new LogView(memo, this)),
      findBar_(new FindBar(memo, this)),
      status_(new QStatusBar(this)),
      progress_(new QProgressBar(status_)) {
  setObjectName(QString::fromStdString(memo.name() + "Pane"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 1);
  layout->addWidget(findBar_);
  layout->addWidget(status_);
  findBar_->returnFocusTo = view_;

  QAction* find = addKey("Find", QKeySequence::Find, &FindBar::open);
  view_->setFindAction(find);
  addKey("Find next", QKeySequence::FindNext, &FindBar::findNext);
  addKey("Find previous", QKeySequence::FindPrevious, &FindBar::findPrevious);
  view_->notice = [this](const QString& text) { showNotice(text); };

  status_->setObjectName("status");
  status_->setSizeGripEnabled(false);
  progress_->setObjectName("progress");
  progress_->setRange(0, 1000);
  progress_->hide();
  status_->addWidget(progress_, 1);
  status_->hide();
  // The signal also comes with an empty text when a notice runs out, which is when the line may
  // hide.
  connect(status_, &QStatusBar::messageChanged, this, [this] { hideStatusWhenIdle(); });
  // Looked up only once, here: without a BusyMode the pane works but shows no progress.
  if (BusyMode* busy = BusyMode::instance()) {
    connect(busy, &BusyMode::progressShown, this, [this](double fraction, const QString& caption) {
      busy_ = true;
      progress_->setFormat(caption.isEmpty() ? QString("%p %") : caption + ": %p %");
      // The bar counts in thousandths, rounded to the nearest: 0.63 becomes 630 and reads 63 %.
      progress_->setValue(static_cast<int>(fraction * 1000 + 0.5));
      progress_->show();
      status_->show();
    });
    connect(busy, &BusyMode::finished, this, [this] {
      // Cleared before hideStatusWhenIdle, which would otherwise leave the line showing.
      busy_ = false;
      progress_->hide();
      progress_->setValue(0);
      hideStatusWhenIdle();
    });
  }
}

// A key of the whole window, also offered in the log's context menu.
QAction* MemoPane::addKey(const QString& name, const QKeySequence& key, void (FindBar::*action)()) {
  auto* item = new QAction(name, this);
  item->setShortcut(key);
  item->setShortcutContext(Qt::WindowShortcut);
  connect(item, &QAction::triggered, findBar_, action);
  // A shortcut works only once its action has been added to a widget.
  addAction(item);
  return item;
}

void MemoPane::showNotice(const QString& text) {
  status_->show();
  status_->showMessage(text, noticeMilliseconds);
}

void MemoPane::hideStatusWhenIdle() {
  if (!busy_ && status_->currentMessage().isEmpty()) status_->hide();
}

}  // namespace platform::qt

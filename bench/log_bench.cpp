// The Messages window over the listing of order 19 (4.8 million lines)
// against the same window over the listing of order 9 (a few dozen lines),
// in one run: opening it at its newest line, and jumping through it as
// Ctrl+Home, Ctrl+End and a drag of the scroll bar do, each with its repaint.
// A log that carries its size well costs the same in both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <cstdlib>

#include "benchforms.h"
#include "benchsetup.h"
#include "forms/quorvane2.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/logview.h"

namespace {

void fillLog(int order) {
  resetForms();
  generateTo(order, true, false, &fmessages->tty1);
}

platform::qt::LogView* logOf(platform::qt::FormWindow& window) {
  return window.findChild<platform::qt::LogView*>("tty1");
}

void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(w, &event);
}

void countLines(benchmark::State& state) {
  const auto& lines = fmessages->tty1.lines;
  state.counters["lines"] = static_cast<double>(lines.count());
  state.counters["bytes_per_line"] =
      static_cast<double>(lines.memoryUsed()) / static_cast<double>(lines.count());
}

// The window made over a full log, shown and painted at its newest line.
void BM_LogOpen(benchmark::State& state) {
  fillLog(static_cast<int>(state.range(0)));
  fmessages->show();
  for (auto _ : state) {
    platform::qt::FormWindow window(*fmessages, platform::qt::FormWindow::CloseAction::Hide);
    QApplication::processEvents();
    platform::qt::LogView* log = logOf(window);
    log->viewport()->repaint();
    if (log->firstVisibleLine() + log->pageLines() < log->lineCount()) {
      state.SkipWithError("not at the newest line");
    }
  }
  countLines(state);
}

void BM_LogJump(benchmark::State& state) {
  fillLog(static_cast<int>(state.range(0)));
  fmessages->show();
  platform::qt::FormWindow window(*fmessages, platform::qt::FormWindow::CloseAction::Hide);
  QApplication::processEvents();
  platform::qt::LogView* log = logOf(window);
  QScrollBar* bar = log->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    press(log, Qt::Key_Home, Qt::ControlModifier);
    log->viewport()->repaint();
    press(log, Qt::Key_End, Qt::ControlModifier);
    log->viewport()->repaint();
    // A drag: the slider passes through positions all over the range.
    bar->setSliderPosition(
        static_cast<int>(static_cast<long long>(bar->maximum()) * (step++ % 7) / 7));
    log->viewport()->repaint();
  }
  countLines(state);
}

}  // namespace

BENCHMARK(BM_LogOpen)->Arg(9)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogJump)->Arg(9)->Arg(19)->Unit(benchmark::kMillisecond);

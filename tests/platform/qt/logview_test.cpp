#include "platform/qt/logview.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "forms/quorvane2.h"
#include "platform/qt/displayline.h"
#include "platform/qt/findbar.h"
#include "platform/qt/formwindow.h"
#include "support/programtest.h"

using platform::TextPosition;
using platform::qt::DisplayLine;
using platform::qt::FormWindow;
using platform::qt::LogView;

namespace {

TEST(DisplayLine, TabsStopEveryEightColumnsAndPlacesAreBytes) {
  struct Case {
    std::string text;
    std::size_t byte;  // a place in the text
    int column;        // where it is shown
  };
  // The strip lists: the items of Strip and Upper faces start in one column,
  // those of TT and Faces in another, as in a file shown with 8-column tabs.
  const Case cases[] = {
      {"TT:\t 0 0 0", 4, 8},
      {"Faces:\t 3 1 2", 7, 8},
      {"Strip:\t\t 1 0 1", 8, 16},
      {"Upper faces:\t 1 2 2", 13, 16},
      {"Lower faces:\t 3 3 1", 13, 16},
      {"\t", 1, 8},
      {"12345678\tx", 9, 16},
      {"\xc3\xa9\tx", 3, 8},  // a two-byte character, then a tab
      {"\xc3\xa9\tx", 2, 1},
      {"abc", 99, 3},
  };
  for (const Case& c : cases) {
    const DisplayLine line(c.text);
    EXPECT_EQ(line.columnOf(c.byte), c.column) << c.text;
    if (c.byte <= c.text.size()) {
      EXPECT_EQ(line.byteAt(c.column), c.byte) << c.text;
    }
  }
  const DisplayLine accented("\xc3\xa9\tx");
  EXPECT_EQ(accented.columns(), 9);
  // A click in a tab goes to the nearer end of it.
  EXPECT_EQ(accented.byteAt(4), 2u);
  EXPECT_EQ(accented.byteAt(5), 3u);
  EXPECT_EQ(accented.next(0), 2u);
  EXPECT_EQ(accented.previous(2), 0u);
  EXPECT_EQ(DisplayLine("Selected: #30").wordAt(12), (std::pair<std::size_t, std::size_t>{11, 13}));
  EXPECT_EQ(DisplayLine("a  b").wordAt(2), (std::pair<std::size_t, std::size_t>{2, 2}));
}

// The Messages window as the program builds it, with a few lines.
class LogViewTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (const char* line : {"Quorvane", "Strip:\t\t 1 0 1", "Upper faces:\t 1 2 2",
                             "Selected: #30", "needle in a haystack", "last needle"}) {
      fmessages->tty1.add(line);
    }
    window = std::make_unique<FormWindow>(*fmessages, FormWindow::CloseAction::Hide);
    fmessages->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    log = window->findChild<LogView*>("tty1");
    ASSERT_NE(log, nullptr);
    log->setFocus();
  }
  void TearDown() override {
    window.reset();
    ProgramTest::TearDown();
  }

  // A point just right of a place in the text, or of a column on the screen.
  QPointF at(std::size_t line, std::size_t column) const {
    const QPoint corner = log->pointOf({line, column});
    return QPointF(corner.x() + log->columnWidth() / 4, corner.y() + log->lineHeight() / 2.0);
  }
  QPointF atColumn(std::size_t line, int column) const {
    return at(line, 0) + QPointF(column * log->columnWidth(), 0);
  }
  void mouse(QEvent::Type type, QPointF point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, log->viewport()->mapToGlobal(point), Qt::LeftButton, held,
                      modifiers);
    QApplication::sendEvent(log->viewport(), &event);
  }
  std::string selected() const {
    std::string text;
    fmessages->tty1.selectedText(text);
    return text;
  }

  std::unique_ptr<FormWindow> window;
  LogView* log = nullptr;
};

TEST_F(LogViewTest, TheMouseSelectsAnyPartAndCtrlCCopiesIt) {
  // A drag from inside one line to inside the next, past the tabs.
  mouse(QEvent::MouseButtonPress, at(3, 10));
  mouse(QEvent::MouseMove, at(4, 6));
  mouse(QEvent::MouseButtonRelease, at(4, 6));
  EXPECT_EQ(selected(), "#30\nneedle");
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "#30\nneedle");

  // Shift with a click, then with an arrow key, moves the end only.
  mouse(QEvent::MouseButtonPress, at(4, 13), Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, at(4, 13));
  EXPECT_EQ(selected(), "#30\nneedle in a h");
  QTest::keyClick(log, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(selected(), "#30\nneedle in a ha");

  // "Strip:\t\t 1 0 1" shows its second tab over columns 8 to 15: a press
  // at column 10 goes before it, and column 18 is after the first item.
  mouse(QEvent::MouseButtonPress, atColumn(1, 10));
  mouse(QEvent::MouseMove, atColumn(1, 18));
  mouse(QEvent::MouseButtonRelease, atColumn(1, 18));
  EXPECT_EQ(selected(), "\t 1");
}

TEST_F(LogViewTest, DoubleClickSelectsAWordAThirdClickTheLine) {
  mouse(QEvent::MouseButtonPress, at(3, 12));
  mouse(QEvent::MouseButtonRelease, at(3, 12));
  mouse(QEvent::MouseButtonDblClick, at(3, 12));
  mouse(QEvent::MouseButtonRelease, at(3, 12));
  EXPECT_EQ(selected(), "30");
  mouse(QEvent::MouseButtonPress, at(3, 12));
  mouse(QEvent::MouseButtonRelease, at(3, 12));
  EXPECT_EQ(selected(), "Selected: #30\n");
}

TEST_F(LogViewTest, CtrlASelectsEverything) {
  QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Quorvane\nStrip:\t\t 1 0 1\nUpper faces:\t 1 2 2\nSelected: #30\n"
            "needle in a haystack\nlast needle");
}

// Too much text for the clipboard is not copied, and the window says why.
TEST_F(LogViewTest, ASelectionTooLargeToCopyIsRefusedWithANotice) {
  QApplication::clipboard()->setText("before");
  // Listing lines of order 21, about 90 bytes each.
  for (int i = 1; i <= 800'000; ++i) fmessages->tty1.addPacked({i, i, 0xF'FFFF'FFFFu});
  QApplication::processEvents();
  QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  auto* status = window->findChild<QStatusBar*>("status");
  EXPECT_TRUE(status->isVisible());
  EXPECT_TRUE(status->currentMessage().contains("too large to copy"));
}

TEST_F(LogViewTest, AWideLineBringsTheHorizontalScrollBar) {
  window->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(log->horizontalScrollBar()->maximum(), 0);
  fmessages->tty1.add(std::string(200, 'x') + "end");
  QApplication::processEvents();
  log->viewport()->repaint();
  // The range follows the paint, and the bar shows after the range.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(log->horizontalScrollBar()->isVisible());
  EXPECT_GT(log->horizontalScrollBar()->maximum(), 200 * log->columnWidth() - 300);
}

TEST_F(LogViewTest, ContextMenuHasTheLogsItemsThenTheWindows) {
  QStringList items;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), log->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(log->viewport(), &event);
  EXPECT_EQ(items, (QStringList{"Copy", "Select All", "Find", "Save messages...", "Clear"}));
}

TEST_F(LogViewTest, FindBarFindsForwardBackAndSaysWhere) {
  auto* bar = window->findChild<platform::qt::FindBar*>("findBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isHidden());
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(bar->isVisible());
  EXPECT_TRUE(bar->textField()->hasFocus());

  QTest::keyClicks(bar->textField(), "NEEDLE");
  QTest::keyClick(bar->textField(), Qt::Key_Return);
  EXPECT_EQ(fmessages->tty1.selectionStart(), (TextPosition{4, 0}));
  EXPECT_EQ(bar->statusLabel()->text(), "Line 5 of 6");
  QTest::keyClick(window.get(), Qt::Key_F3);
  EXPECT_EQ(fmessages->tty1.selectionStart(), (TextPosition{5, 5}));
  QTest::keyClick(window.get(), Qt::Key_F3);
  EXPECT_EQ(fmessages->tty1.selectionStart(), (TextPosition{4, 0}));
  EXPECT_EQ(bar->statusLabel()->text(), "Line 5 of 6, from the top");
  QTest::keyClick(bar->textField(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(fmessages->tty1.selectionStart(), (TextPosition{5, 5}));
  EXPECT_EQ(bar->statusLabel()->text(), "Line 6 of 6, from the bottom");

  bar->matchCaseBox()->setChecked(true);
  QTest::keyClick(bar->textField(), Qt::Key_Return);
  EXPECT_EQ(bar->statusLabel()->text(), "Not found");
  EXPECT_EQ(fmessages->tty1.selectionStart(), (TextPosition{5, 5}));

  QTest::keyClick(bar->textField(), Qt::Key_Escape);
  EXPECT_TRUE(bar->isHidden());
  EXPECT_TRUE(log->hasFocus());
}

// A place found far away comes into view, in the middle of the page.
TEST_F(LogViewTest, AFindScrollsToThePlace) {
  for (int i = 0; i < 10'000; ++i) fmessages->tty1.add("line " + std::to_string(i));
  QApplication::processEvents();
  ASSERT_EQ(log->firstVisibleLine() + log->pageLines(), log->lineCount());
  ASSERT_EQ(fmessages->tty1.find({"line 5000", true}, true), platform::Memo::FindResult::found);
  const std::int64_t line = 6 + 5000;
  EXPECT_LE(log->firstVisibleLine(), line);
  EXPECT_GT(log->firstVisibleLine() + log->pageLines(), line);
}

}  // namespace

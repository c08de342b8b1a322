// The paint box's tips and double-clicks, and the input dialog behind Find
// map, realised over Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <string>
#include <vector>

#include "forms/quorvane1.h"
#include "platform/inputquery.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/inputdialog.h"
#include "platform/qt/paintboxwidget.h"
#include "support/programtest.h"

using platform::qt::FormWindow;

namespace {

// Puts a real window over the main form for each test. Qt events go to the widget in box while
// handlers are set on the form's canvas1, so a test sees the whole way from event to handler.
class PaintBoxTipsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    window = std::make_unique<FormWindow>(*fmain, FormWindow::CloseAction::Hide);
    box = window->findChild<platform::qt::PaintBoxWidget*>("canvas1");
    ASSERT_NE(box, nullptr);
  }
  void TearDown() override {
    // The tip belongs to the application, not to the window, so one left up would still be there
    // for the next test.
    QToolTip::hideText();
    window.reset();
    ProgramTest::TearDown();
  }

  std::unique_ptr<FormWindow> window;
  // Owned by window as its child, so it dangles once TearDown has reset window.
  platform::qt::PaintBoxWidget* box = nullptr;
};

// Answers the next modal input dialog: checks the text it starts with, then
// types and confirms, or cancels.
void answerDialog(const QString& expectedStart, const QString& typed, bool confirm) {
  // Must be called before the dialog opens: the zero timer fires inside the dialog's own event
  // loop. Capturing by value copies both strings, since the caller's temporaries are gone by then.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textValue(), expectedStart);
    dialog->setTextValue(typed);
    if (confirm) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

}  // namespace

TEST_F(PaintBoxTipsTest, ATipShowsTheProgramsTextForThePointsArea) {
  std::vector<std::pair<int, int>> asked;
  fmain->canvas1.onHint = [&](int x, int y, platform::Rect& area) {
    asked.emplace_back(x, y);
    area = {0, 0, 100, 50};
    // With the boundary at 100, the point at x 40 gets a tip and the one at x 400 gets the empty
    // string, which must take the tip away.
    return x < 100 ? std::string("#3 (n=5 #1): 624") : std::string();
  };
  window->show();
  QHelpEvent over(QEvent::ToolTip, QPoint(40, 30), box->mapToGlobal(QPoint(40, 30)));
  QApplication::sendEvent(box, &over);
  EXPECT_EQ(QToolTip::text(), "#3 (n=5 #1): 624");
  QHelpEvent away(QEvent::ToolTip, QPoint(400, 30), box->mapToGlobal(QPoint(400, 30)));
  QApplication::sendEvent(box, &away);
  // Qt lets a tip fade out.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
  // The handler is asked once for each event, in the paint box's own coordinates and not the
  // screen's. The second point lies outside the area given for the first.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{40, 30}, {400, 30}}));
  // Without this attribute Qt shows tips only in the active window.
  EXPECT_TRUE(window->testAttribute(Qt::WA_AlwaysShowToolTips));
}

TEST_F(PaintBoxTipsTest, ADoubleClickIsAMouseDownAndThenADoubleClick) {
  std::vector<std::string> events;
  fmain->canvas1.onMouseDown = [&](platform::MouseButton, platform::ShiftState, int x, int y) {
    events.push_back("down " + std::to_string(x) + " " + std::to_string(y));
  };
  fmain->canvas1.onDoubleClick = [&](platform::MouseButton button, platform::ShiftState, int x,
                                     int y) {
    EXPECT_EQ(button, platform::MouseButton::Left);
    events.push_back("double " + std::to_string(x) + " " + std::to_string(y));
  };
  // Qt delivers the second press of a double-click as this event in place of a plain press, so the
  // widget has to make both calls from it, mouse down first.
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(120, 45),
                     box->mapToGlobal(QPointF(120, 45)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(box, &second);
  EXPECT_EQ(events, (std::vector<std::string>{"down 120 45", "double 120 45"}));
}

TEST(InputDialog, StartsWithTheTextGivenAndAnswersWhatWasConfirmed) {
  const platform::InputQueryRunner runner = platform::qt::inputDialogRunner();
  std::string value = "624";
  answerDialog("624", "9/8", true);
  EXPECT_TRUE(runner("Find map", "#12\tan index", "", value));
  EXPECT_EQ(value, "9/8");
  // The dialog's text is changed before it is cancelled, so the value staying "9/8" shows that
  // only confirming writes back.
  answerDialog("9/8", "something else", false);
  EXPECT_FALSE(runner("Find map", "a prompt", "Not found: why.", value));
  EXPECT_EQ(value, "9/8");
}

TEST_F(PaintBoxTipsTest, CtrlFOnTheMainWindowAsksForAMap) {
  std::vector<std::string> captions;
  // Replaces the runner for the whole process. Returning false answers as a cancelled dialog does,
  // and no dialog opens to block the test.
  platform::inputQueryRunner() = [&](const std::string& caption, const std::string&, const std::string&,
                                      std::string&) {
    captions.push_back(caption);
    return false;
  };
  window->show();
  // Qt matches a window's shortcuts only while that window is active.
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  // The stub refers to the local captions, so it must not outlive this test.
  platform::inputQueryRunner() = nullptr;
  EXPECT_EQ(captions, std::vector<std::string>{"Find map"});
}

/*
 * Drives the program's forms through their Qt windows in both directions: a form is changed and
 * its widgets are inspected, or Qt events are sent to a widget and the form is inspected. Widgets
 * are found by object name, which follows the control's name. Errors from leaving a field or from
 * painting are put off until the event is over, so those tests call processEvents before they
 * expect anything in the errors list. Code that opens a modal box blocks, so its answer is queued
 * on a zero timer first. The error box, key translation and font chooser are tested without any
 * form.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStatusBar>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fontchooser.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/keys.h"
#include "platform/qt/logview.h"
#include "platform/qt/paintboxwidget.h"
#include "shell/flexcommands.h"
#include "support/programtest.h"
#include "support/widgetclick.h"

using platform::qt::FormWindow;

namespace {

// The three forms with their windows, as the program entry builds them.
class QtWindowsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The windows are built on forms that must already exist, so the base SetUp runs first.
    // Closing the main window is set to quit, while the two side windows only hide.
    mainWindow = std::make_unique<FormWindow>(*fmain, FormWindow::CloseAction::Quit);
    messagesWindow = std::make_unique<FormWindow>(*fmessages, FormWindow::CloseAction::Hide);
    parametersWindow = std::make_unique<FormWindow>(*fparameters, FormWindow::CloseAction::Hide);
  }
  void TearDown() override {
    // The windows refer to the forms, so they go before the base class cleans up, in the reverse
    // of the order they were made.
    parametersWindow.reset();
    messagesWindow.reset();
    mainWindow.reset();
    ProgramTest::TearDown();
  }

  // Finds a child by type and object name. A missing one is recorded as a failure but still
  // returned as null, because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  template <typename W>
  W* widget(FormWindow& window, const char* name) {
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Sends one key press per character, with key code 0 and just the text, which is enough for a
  // line edit to insert it. The text goes in at the cursor, so callers clear the field first.
  static void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
    }
  }
  // Sends the focus-out event alone. The focus does not really move, so the window need not be
  // shown or active and the reason can be chosen freely.
  static void leave(QWidget* w, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(w, &out);
  }

  std::unique_ptr<FormWindow> mainWindow, messagesWindow, parametersWindow;
};

TEST_F(QtWindowsTest, ParametersWindowShowsTheFormAndFollowsTheProgram) {
  FormWindow& w = *parametersWindow;
  EXPECT_EQ(w.windowTitle(), "Parameters");
  EXPECT_EQ(w.pos(), QPoint(1102, 430));
  EXPECT_EQ(w.size(), QSize(fparameters->clientWidth(), fparameters->clientHeight()));
  // Made smaller, it stops where every control still shows whole.
  w.resize(100, 100);
  // The width asked for was 100, so anything above 300 comes from the window's own minimum.
  EXPECT_GT(w.width(), 300);
  for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(w.rect().contains(child->geometry())) << child->objectName().toStdString();
  }
  // Back to the form's size, so that the geometry below is checked as designed.
  w.resize(fparameters->clientWidth(), fparameters->clientHeight());

  auto* tomax = widget<QLineEdit>(w, "tomax");
  auto* label = widget<QLabel>(w, "tomaxLabel");
  EXPECT_EQ(tomax->text(), "10");
  EXPECT_EQ(tomax->geometry(), QRect(8, 24, 121, 21));
  EXPECT_EQ(label->text(), "Last order");
  // QRect's bottom() is the last row inside, hence the 1; the 3 is the gap. With the field's top
  // at 24, the label's last row is 20.
  EXPECT_EQ(label->geometry().bottom() + 1 + 3, tomax->geometry().top());
  EXPECT_TRUE(widget<QCheckBox>(w, "sbacknumbers")->isChecked());
  EXPECT_FALSE(widget<QCheckBox>(w, "sfaces")->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(w, "sshow_3")->isChecked());
  EXPECT_EQ(widget<QAbstractButton>(w, "bgenerate")->text(), "Generate");

  // Tab order is the form's: the first fields, then into the "Show" group.
  QStringList tabOrder;
  // The focus chain also holds widgets that Tab skips, such as labels, so those are passed over.
  // The chain is a ring: with fewer than five tab stops the names would repeat and the comparison
  // fail.
  for (QWidget* f = tomax; tabOrder.size() < 5; f = f->nextInFocusChain()) {
    if (f->focusPolicy() & Qt::TabFocus) tabOrder << f->objectName();
  }
  EXPECT_EQ(tabOrder, (QStringList{"tomax", "tnumber", "sfaces", "snorm", "sview_0"}));

  fparameters->tomax.setText("15");
  fparameters->sfaces.setChecked(true);
  fparameters->sview.setItemIndex(showStripLists);
  fparameters->setCaption("Settings");
  EXPECT_EQ(tomax->text(), "15");
  EXPECT_TRUE(widget<QCheckBox>(w, "sfaces")->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(w, "sview_2")->isChecked());
  EXPECT_EQ(w.windowTitle(), "Settings");
  // Index -1 means no choice. An exclusive group in Qt does not let its checked button simply be
  // unchecked, so this case needs its own check.
  fparameters->sview.setItemIndex(-1);
  EXPECT_FALSE(widget<QRadioButton>(w, "sview_2")->isChecked());
}

TEST_F(QtWindowsTest, EveryParametersControlSaysWhatItIsFor) {
  for (platform::Control* control : fparameters->controls()) {
    // The lookup doubles as a check that each control of the form has a widget of the same name.
    auto* w = widget<QWidget>(*parametersWindow, control->name().c_str());
    EXPECT_FALSE(w->toolTip().isEmpty()) << control->name();
    EXPECT_FALSE(w->toolTip().contains('\n')) << control->name();
  }
  // The label carries its field's hint, so pointing at either one explains the field.
  EXPECT_EQ(widget<QLabel>(*parametersWindow, "tomaxLabel")->toolTip(),
            QString::fromStdString(fparameters->tomax.hint));
}

TEST(ErrorBox, NamesTheFieldInItsTitle) {
  struct Case {
    std::string field;
    QString title;
  };
  platform::application().title = "Quorvane";
  // An empty field name falls back to the application's title.
  for (const Case& c : {Case{"Last order", "Last order"}, Case{"", "Quorvane"}}) {
    QString title;
    QString text;
    // Runs inside the box's event loop, while showErrorBox is still blocked. That is why the
    // locals can be captured by reference, and closing the box is what lets the call return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      box->close();
    });
    platform::qt::showErrorBox(c.field, "'abc' is not a valid integer value");
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(text, "'abc' is not a valid integer value");
  }
}

TEST_F(QtWindowsTest, UserChangesReachTheForm) {
  FormWindow& w = *parametersWindow;
  auto* tnumber = widget<QLineEdit>(w, "tnumber");
  tnumber->clear();
  type(tnumber, "7");
  EXPECT_EQ(fparameters->tnumber.text(), "7");
  // click() takes the same path as a user's click, so the change starts at the widget and has to
  // travel to the form.
  widget<QCheckBox>(w, "snorm")->click();
  EXPECT_TRUE(fparameters->snorm.checked());
  widget<QRadioButton>(w, "sview_1")->click();
  EXPECT_EQ(fparameters->sview.itemIndex(), 1);
}

TEST_F(QtWindowsTest, LeavingAFieldRunsItsValidation) {
  auto* tomax = widget<QLineEdit>(*parametersWindow, "tomax");
  tomax->clear();
  type(tomax, "25");
  leave(tomax);
  // 25 is over the field's limit and is brought down to 21, and the corrected text must come back
  // to the widget without an error.
  EXPECT_EQ(tomax->text(), "21");

  tomax->clear();
  type(tomax, "abc");
  leave(tomax);
  // The error box opens once the focus change is over, and the field keeps the focus.
  EXPECT_TRUE(errors.empty());
  QApplication::processEvents();
  EXPECT_EQ(errors, std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(tomax->text(), "abc");
  // focusWidget() is the window's own record of its focus child, so it answers even though the
  // window is not shown.
  EXPECT_EQ(parametersWindow->focusWidget(), tomax);
  // Another window (the error box among them) taking the focus is not leaving the field.
  leave(tomax, Qt::ActiveWindowFocusReason);
  leave(tomax, Qt::PopupFocusReason);
  QApplication::processEvents();
  // The text is still "abc" and would fail again, so it is the focus reason alone that keeps a
  // second error out.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(QtWindowsTest, TwoBadFieldsDoNotPassTheFocusBackAndForth) {
  // Real focus moves are needed here, and Qt makes them only in a shown, active window.
  parametersWindow->show();
  parametersWindow->activateWindow();
  QApplication::processEvents();
  auto* tomax = widget<QLineEdit>(*parametersWindow, "tomax");
  auto* tnumber = widget<QLineEdit>(*parametersWindow, "tnumber");
  // Set through the form, so the bad text is in place without the field having been left.
  fparameters->tnumber.setText("xyz");
  tomax->setFocus(Qt::TabFocusReason);
  fparameters->tomax.setText("abc");
  // Leaving tomax fails and sends the focus back, which makes tnumber lose it while holding bad
  // text too. That forced move must not validate tnumber, or the two would trade errors without
  // end.
  tnumber->setFocus(Qt::TabFocusReason);
  // A queued report or focus change may queue another, so several rounds are run to let any back
  // and forth show itself.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(errors, std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(QApplication::focusWidget(), tomax);
}

TEST_F(QtWindowsTest, AClickThatCannotLeaveAFieldPressesNothing) {
  auto* tomax = widget<QLineEdit>(*parametersWindow, "tomax");
  auto* view = widget<QAbstractButton>(*parametersWindow, "Button1");
  int clicks = 0;
  fparameters->Button1.onClick = [&] { ++clicks; };
  tomax->clear();
  type(tomax, "abc");
  leave(tomax, Qt::MouseFocusReason);
  // The click comes while the failed leaving is still waiting to be reported, as it does when a
  // user clicks straight from the field onto a button. It must be swallowed whole, without leaving
  // the button pressed down.
  clickWidget(view);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(view->isDown());
  EXPECT_EQ(errors.size(), 1u);
  // Once the error has been reported the button works again; the block lasts only for the click
  // that caused the leaving.
  clickWidget(view);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtWindowsTest, AnExceptionInAHandlerReachesTheErrorBox) {
  auto* view = widget<QAbstractButton>(*parametersWindow, "Button1");
  fparameters->Button1.onClick = [] { throw std::runtime_error("boom"); };
  view->click();
  // Something thrown that is not a standard exception has no text to show, so it is reported with
  // an empty message. It still must not escape into Qt's event loop.
  fparameters->Button1.onClick = [] { throw 42; };
  view->click();
  EXPECT_EQ(errors, (std::vector<std::string>{"boom", ""}));
}

TEST(KeyTranslation, KeysGiveKeyDownCodesAndCharacters) {
  // In both result fields 0 means none. Backspace gives character 8 although Qt hands over no text
  // for it here, and é, which is outside ASCII, gives no character at all.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int virtualKey;
    int character;
  };
  const Case cases[] = {
      {Qt::Key_PageUp, Qt::NoModifier, "", 0x21, 0},
      {Qt::Key_PageDown, Qt::NoModifier, "", 0x22, 0},
      {Qt::Key_Backspace, Qt::NoModifier, "", 0x08, 8},
      {Qt::Key_Return, Qt::NoModifier, "\r", 0x0D, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 0x0D, 13},
      {Qt::Key_F1, Qt::NoModifier, "", 0x70, 0},
      // Keys the program reads only as characters, or not at all, have no code.
      {Qt::Key_Plus, Qt::ShiftModifier, "+", 0, '+'},
      {Qt::Key_Plus, Qt::KeypadModifier, "+", 0, '+'},
      {Qt::Key_Greater, Qt::ShiftModifier, ">", 0, '>'},
      {Qt::Key_Comma, Qt::NoModifier, ",", 0, ','},
      {Qt::Key_A, Qt::NoModifier, "a", 0, 'a'},
      {Qt::Key_Shift, Qt::ShiftModifier, "", 0, 0},
      {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0, 0},
  };
  for (const Case& c : cases) {
    const auto t = platform::qt::translateKey(c.key, c.modifiers, c.text);
    EXPECT_EQ(t.virtualKey, c.virtualKey) << c.key;
    EXPECT_EQ(t.character, c.character) << c.key;
  }
  // Shift and Ctrl are held as well but add nothing to the result, which holds just the two mouse
  // buttons.
  EXPECT_EQ(platform::qt::shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier,
                                       Qt::LeftButton | Qt::MiddleButton),
            platform::ssLeft | platform::ssMiddle);
}

TEST_F(QtWindowsTest, MainWindowKeysReachTheForm) {
  std::vector<std::pair<char, int>> seen;
  fmain->onKeyDown = [&](int& key, platform::ShiftState) { seen.push_back({'d', key}); };
  fmain->onKeyPress = [&](char& key) { seen.push_back({'p', key}); };
  QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, "+");
  QApplication::sendEvent(mainWindow.get(), &pageUp);
  // Page Up has a code but no character, so it reaches onKeyDown alone; the plus goes the other
  // way.
  QApplication::sendEvent(mainWindow.get(), &plus);
  // "+" has no key-down code: the program reads it as a character only.
  EXPECT_EQ(seen, (std::vector<std::pair<char, int>>{{'d', 0x21}, {'p', '+'}}));
}

TEST_F(QtWindowsTest, PopupMenuHasTheFormsItemsAndRunsThem) {
  std::unique_ptr<QMenu> menu = mainWindow->createPopupMenu();
  ASSERT_TRUE(menu);
  QStringList captions;
  // Qt shows what follows the tab in an action's text as its shortcut column.
  for (QAction* a : menu->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"Parameters", "Messages", "Save picture...\tCtrl+S",
                                   "Print...\tCtrl+P", "Folding template...\tCtrl+T",
                                   "Find map...\tCtrl+F", "Identify a flexagon...\tCtrl+I",
                                   "Flex...\tCtrl+E", "Export order as CSV...", "Help\tF1",
                                   "About", "Exit\tCtrl+Q"}));
  EXPECT_FALSE(messagesWindow->isVisible());
  // Index 1 is "Messages" in the list above.
  menu->actions()[1]->trigger();
  EXPECT_TRUE(fmessages->visible());
  EXPECT_TRUE(messagesWindow->isVisible());
  // A form without a popup menu gives null, not an empty menu.
  EXPECT_EQ(parametersWindow->createPopupMenu(), nullptr);
}

TEST_F(QtWindowsTest, AMenuItemsShortcutIsShownAndChoosesItWithoutTheMenu) {
  int chosen = 0;
  // Goes in just before the last item, which is why it is looked up below at size minus 2.
  fmain->menu1.items.insert(fmain->menu1.items.end() - 1,
                            {"Keep1", "Keep", [&] { ++chosen; }, "Ctrl+K"});
  // The fixture's main window was built before the item was added, so a new window is made over
  // the same form to pick it up.
  FormWindow window(*fmain, FormWindow::CloseAction::Hide);
  std::unique_ptr<QMenu> menu = window.createPopupMenu();
  EXPECT_EQ(menu->actions()[menu->actions().size() - 2]->text(), "Keep\tCtrl+K");
  window.show();
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(chosen, 1);
  // The bare key must not choose the item, so the count stays at 1.
  QTest::keyClick(&window, Qt::Key_K);
  EXPECT_EQ(chosen, 1);
}

TEST_F(QtWindowsTest, SideWindowsFollowTheFormAndOnlyHideOnClose) {
  fmessages->show();
  EXPECT_TRUE(messagesWindow->isVisible());
  fmessages->hide();
  EXPECT_FALSE(messagesWindow->isVisible());
  fmessages->show();
  messagesWindow->close();
  // Closing starts at the window, and the form's own visible flag has to follow it.
  EXPECT_FALSE(fmessages->visible());
  EXPECT_FALSE(messagesWindow->isVisible());
}

TEST_F(QtWindowsTest, ShowingTheMainWindowWritesTheBannerBeforeItPaints) {
  // Showing the main form alone also brings up the other two windows, as checked below.
  fmain->show();
  QApplication::processEvents();
  const auto lines = messages();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Quorvane");
  EXPECT_EQ(lines[4], "To initialize press Generate.");
  EXPECT_TRUE(messagesWindow->isVisible());
  EXPECT_TRUE(parametersWindow->isVisible());
  // Another activation of the main window writes nothing more.
  QEvent activate(QEvent::WindowActivate);
  QEvent deactivate(QEvent::WindowDeactivate);
  // Imitates the user going to another window and coming back; the banner belongs to the first
  // activation alone.
  QApplication::sendEvent(mainWindow.get(), &deactivate);
  QApplication::sendEvent(mainWindow.get(), &activate);
  const auto after = messages();
  EXPECT_EQ(std::count(after.begin(), after.end(), "Quorvane"), 1);
}

TEST_F(QtWindowsTest, PaintBoxRunsThePaintHandlerOnlyForTheWindowSystem) {
  int paints = 0;
  auto* box = widget<platform::qt::PaintBoxWidget>(*mainWindow, "canvas1");
  fmain->canvas1.onPaint = [&] {
    ++paints;
    // Drawing inside the handler must not ask for another paint.
    platform::Canvas* c = fmain->canvas1.canvas();
    c->brush.color = platform::clRed;
    c->fillRect({0, 0, 10, 10});
  };
  mainWindow->show();
  QApplication::processEvents();
  // A paint asked for by the handler during the first round would arrive in this one and raise the
  // count to 2.
  QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  // The form draws straight into the widget's own canvas, not into a copy.
  EXPECT_EQ(fmain->canvas1.canvas(), &box->canvas());
  EXPECT_EQ(fmain->canvas1.width(), fmain->clientWidth());
  // The status bar takes the bottom of the window.
  const auto* status = mainWindow->findChild<QStatusBar*>("statusBar1");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(fmain->canvas1.height(), fmain->clientHeight() - status->height());

  // The program drawing on its own, or saying it did, only gets the image copied.
  fmain->canvas1.canvas()->fillRect({0, 0, 5, 5});
  fmain->canvas1.changed();
  QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  // repaint() paints at once, without the event loop, and counts as the window system asking, so
  // the handler runs a second time.
  box->repaint();
  EXPECT_EQ(paints, 2);

  // A failing paint handler reports once painting is over, and only once.
  fmain->canvas1.onPaint = [&] {
    ++paints;
    throw std::runtime_error("paint failed");
  };
  box->repaint();
  EXPECT_TRUE(errors.empty());
  // The error waits for this call because a box opened in the middle of a paint event would start
  // painting again inside it. The count of 3 then shows that the failed handler was not retried.
  QApplication::processEvents();
  EXPECT_EQ(errors, std::vector<std::string>{"paint failed"});
  EXPECT_EQ(paints, 3);
}

TEST_F(QtWindowsTest, PaintBoxMouseDownCarriesEveryButtonHeld) {
  auto* box = widget<platform::qt::PaintBoxWidget>(*mainWindow, "canvas1");
  platform::MouseButton button{};
  platform::ShiftState shift = 0;
  int x = -1, y = -1;
  fmain->canvas1.onMouseDown = [&](platform::MouseButton b, platform::ShiftState s, int px,
                                   int py) {
    button = b;
    shift = s;
    x = px;
    y = py;
  };
  // The event names one button as pressed but lists two as held. The handler gets Left as the
  // button and both in the shift state, while the Shift key leaves no trace there.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(120, 45), QPointF(120, 45), Qt::LeftButton,
                    Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier);
  QApplication::sendEvent(box, &press);
  EXPECT_EQ(button, platform::MouseButton::Left);
  EXPECT_EQ(shift, platform::ssLeft | platform::ssMiddle);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 45);
}

TEST_F(QtWindowsTest, LogViewCarriesAMillionLinesAndShowsTheNewest) {
  fmessages->show();
  QApplication::processEvents();
  auto* log = widget<platform::qt::LogView>(*messagesWindow, "tty1");
  const auto start = std::chrono::steady_clock::now();
  // No events are handled during the loop, so the view has to catch up with the whole million
  // lines afterwards. The time is recorded for information and has no limit to fail.
  for (int i = 0; i < 1'000'000; ++i) fmessages->tty1.add("line " + std::to_string(i));
  const auto took = std::chrono::steady_clock::now() - start;
  QApplication::processEvents();
  RecordProperty(
      "million_lines_ms",
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

  ASSERT_EQ(log->lineCount(), 1'000'000);
  EXPECT_GT(log->pageLines(), 5);
  // Holds exactly when the last page is in view: with 20 lines to a page, the first visible line
  // would be 999,980.
  EXPECT_EQ(log->firstVisibleLine() + log->pageLines(), log->lineCount());
  EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());

  QKeyEvent top(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
  QApplication::sendEvent(log, &top);
  EXPECT_EQ(log->firstVisibleLine(), 0);
  // A new line brings the view back to the end even after the user has scrolled to the top.
  fmessages->tty1.add("newest");
  QApplication::processEvents();
  EXPECT_EQ(log->firstVisibleLine() + log->pageLines(), log->lineCount());
}

TEST(FontChooser, KeepsTheProgramsFontUntilTheUserChangesIt) {
  platform::Font plain;
  plain.name = "MS Sans Serif";
  plain.height = 24;
  platform::Font boldRed = plain;
  boldRed.bold = true;
  boldRed.color = platform::clRed;
  platform::Font italic = plain;
  italic.italic = true;
  // Opening the chooser and changing nothing must give back an equal font, whatever rounding the
  // trip through points and pixels involves.
  for (const platform::Font& initial : {plain, boldRed, italic}) {
    EXPECT_EQ(platform::qt::FontChooser(initial).chosenFont(), initial)
        << initial.bold << initial.italic;
  }

  platform::qt::FontChooser chooser(boldRed);
  QFont smaller = chooser.fontWidget()->currentFont();
  // The program's height is in pixels and Qt's size in points: at 96 dots per inch, 12 points are
  // 12 * 96 / 72 = 16. Size and colour change, while bold and the name must survive.
  smaller.setPointSize(12);
  chooser.fontWidget()->setCurrentFont(smaller);
  chooser.setColor(QColor(0, 0, 255));
  const platform::Font chosen = chooser.chosenFont();
  EXPECT_EQ(chosen.height, 16);
  EXPECT_TRUE(chosen.bold);
  EXPECT_EQ(chosen.name, "MS Sans Serif");
  EXPECT_EQ(chosen.color, platform::clBlue);
}

}  // namespace

// The Flexagon window: its drawing surface lies below the row of buttons and
// keeps there when the window grows, a key flexes, a button flexes, and the
// timer ticks only while the program asks it to.
TEST_F(QtWindowsTest, FlexagonWindowDrawsBelowItsButtonsFlexesByKeysAndTicksItsTimer) {
  FormWindow window(*fflexagon, FormWindow::CloseAction::Hide);
  auto* surface = window.findChild<platform::qt::PaintBoxWidget*>("canvas2");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->geometry(), QRect(0, flexButtonRowHeight, window.width(),
                                       window.height() - flexButtonRowHeight));
  window.show();
  window.resize(window.width() + 100, window.height() + 50);
  // The surface takes the extra 100 by 50 pixels, and its top stays at the row height.
  EXPECT_EQ(surface->geometry(), QRect(0, flexButtonRowHeight, window.width(),
                                       window.height() - flexButtonRowHeight));
  auto* pinch = widget<QAbstractButton>(window, "bpinch");
  ASSERT_NE(pinch, nullptr);
  // bottom() is the last row inside the button, so being less than the row height means it does
  // not reach the surface.
  EXPECT_LT(pinch->geometry().bottom(), flexButtonRowHeight);

  run([] { flexMapCommand("000"); });
  const std::string start = flexStatus();
  EXPECT_EQ(start.substr(start.size() - 4), " 1 3");
  window.sendKey(Qt::Key_P, Qt::NoModifier, "p");
  EXPECT_NE(flexStatus(), start);
  // The capital letter undoes what the small one did, which brings the status back to the start so
  // that the button can be tested from the same position.
  window.sendKey(Qt::Key_P, Qt::ShiftModifier, "P");
  EXPECT_EQ(flexStatus(), start);
  pinch->click();
  EXPECT_NE(flexStatus(), start);

  auto* timer = window.findChild<QTimer*>("timer1");
  ASSERT_NE(timer, nullptr);
  int ticks = 0;
  fflexagon->timer1.onTimer = [&ticks] { ++ticks; };
  fflexagon->timer1.setEnabled(true);
  EXPECT_TRUE(timer->isActive());
  // Two ticks are waited for, since one alone would not show that the timer repeats.
  QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
  // Stopped before the test ends because the handler refers to the local ticks.
  fflexagon->timer1.setEnabled(false);
  EXPECT_FALSE(timer->isActive());
}

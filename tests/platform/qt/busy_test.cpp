#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <functional>
#include <memory>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/qt/busymode.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/logview.h"
#include "platform/qt/paintboxwidget.h"
#include "shell/generatecommand.h"
#include "support/programtest.h"
#include "support/widgetclick.h"

using platform::qt::BusyMode;
using platform::qt::FormWindow;

namespace {

// The windows as the program builds them, with the busy mode taking a round
// of the event loop at every progress report of a command.
class BusyTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    busy = std::make_unique<BusyMode>();
    busy->setPumpInterval(0);
    mainWindow = std::make_unique<FormWindow>(*fmain, FormWindow::CloseAction::Quit);
    messagesWindow = std::make_unique<FormWindow>(*fmessages, FormWindow::CloseAction::Hide);
    parametersWindow = std::make_unique<FormWindow>(*fparameters, FormWindow::CloseAction::Hide);
    fmain->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    parametersWindow.reset();
    messagesWindow.reset();
    mainWindow.reset();
    busy.reset();
    // The other tests of this program start before any Generate.
    programCatalogue().ready = false;
    ProgramTest::TearDown();
  }

  // Generates to order 18, calling `during` at the progress report `round`
  // (order 18 makes five), and lets the end of the command settle.
  void generateWhile(const std::function<void()>& during, int round = 1) {
    int seen = 0;
    const auto connection = QObject::connect(busy.get(), &BusyMode::progressShown, [&](double) {
      if (++seen == round) during();
    });
    generate(18);
    QObject::disconnect(connection);
    ASSERT_GE(seen, round);
    QApplication::processEvents();
  }

  std::unique_ptr<BusyMode> busy;
  std::unique_ptr<FormWindow> mainWindow, messagesWindow, parametersWindow;
};

TEST_F(BusyTest, NoSecondCommandStartsWhileGenerateRuns) {
  int generates = 0, views = 0, keys = 0, mouseDowns = 0;
  fparameters->bgenerate.onClick = [&] {
    ++generates;
    generateCommand();
  };
  fparameters->Button1.onClick = [&] { ++views; };
  fmain->onKeyPress = [&](char&) { ++keys; };
  fmain->canvas1.onMouseDown = [&](platform::MouseButton, platform::ShiftState, int, int) {
    ++mouseDowns;
  };
  generateWhile([&] {
    clickWidget(parametersWindow->findChild<QPushButton*>("bgenerate"));
    clickWidget(parametersWindow->findChild<QPushButton*>("Button1"));
    clickWidget(mainWindow->findChild<platform::qt::PaintBoxWidget*>("canvas1"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
    QApplication::sendEvent(mainWindow.get(), &plus);
    // Input that the window system hands over later is refused as well.
    QCoreApplication::postEvent(
        mainWindow.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-"));
    // Closing a window waits for the end of the command.
    EXPECT_FALSE(messagesWindow->close());
    EXPECT_TRUE(fmessages->visible());
  });
  fparameters->bgenerate.onClick = nullptr;
  EXPECT_EQ(generates, 1);
  EXPECT_EQ(views, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(mouseDowns, 0);
  EXPECT_FALSE(fmessages->visible());
  EXPECT_FALSE(messagesWindow->isVisible());
  EXPECT_FALSE(BusyMode::refusing());

  // Once it is over, input goes through again.
  clickWidget(parametersWindow->findChild<QPushButton*>("Button1"));
  EXPECT_EQ(views, 1);
}

TEST_F(BusyTest, APaintDuringACommandOnlyCopiesTheImage) {
  int paints = 0;
  fmain->canvas1.onPaint = [&] { ++paints; };
  auto* box = mainWindow->findChild<platform::qt::PaintBoxWidget*>("canvas1");
  box->repaint();
  ASSERT_EQ(paints, 1);
  generateWhile([&] {
    box->repaint();
    box->repaint();
    EXPECT_EQ(paints, 1);
  });
  // The paint the window system asked for comes once the catalogue is whole.
  QApplication::processEvents();
  EXPECT_EQ(paints, 2);
}

TEST_F(BusyTest, ProgressShowsUnderTheLogOnlyWhileACommandRuns) {
  auto* status = messagesWindow->findChild<QStatusBar*>("status");
  auto* bar = messagesWindow->findChild<QProgressBar*>("progress");
  auto* log = messagesWindow->findChild<platform::qt::LogView*>("tty1");
  ASSERT_TRUE(status && bar && log);
  ASSERT_TRUE(messagesWindow->isVisible());
  EXPECT_TRUE(status->isHidden());
  ASSERT_EQ(log->firstVisibleLine(), 0);
  const int fullHeight = log->height();

  generateWhile(
      [&] {
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(bar->value(), static_cast<int>(busy->fraction() * 1000 + 0.5));
        EXPECT_GT(bar->value(), 0);
        EXPECT_LT(bar->value(), 1000);
        // It names the order being generated.
        EXPECT_TRUE(QRegularExpression("^Order 1[0-8]: \\d+ %$").match(bar->text()).hasMatch())
            << bar->text().toStdString();
        // The log shares the window with the status line and keeps filling.
        EXPECT_EQ(log->height() + status->height(), fullHeight);
        EXPECT_GT(log->firstVisibleLine(), 0);
        EXPECT_EQ(log->firstVisibleLine() + log->pageLines(), log->lineCount());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      },
      3);
  EXPECT_TRUE(status->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(log->height(), fullHeight);
}

TEST_F(BusyTest, AShortCommandShowsNoProgress) {
  busy->setPumpInterval(60'000);
  int shown = 0;
  QObject::connect(busy.get(), &BusyMode::progressShown, [&](double) { ++shown; });
  generate(18);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(messagesWindow->findChild<QStatusBar*>("status")->isHidden());
}

}  // namespace

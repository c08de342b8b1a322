#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/fonts.h"
#include "platform/qt/runtimefolder.h"

// Every test program runs with a Qt application on the offscreen platform, so
// that fonts and images work without a display.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::providePrivateRuntimeDir();
  QApplication app(argc, argv);
  platform::qt::installFontSubstitutes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include "platform/qt/headlesspictures.h"

#include <QGuiApplication>
#include <cstdlib>

#include "platform/pagesurface.h"
#include "platform/picture.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pagedocuments.h"
#include "platform/qt/picturerender.h"
#include "platform/qt/runtimefolder.h"

namespace platform::qt {

void startHeadlessPictures() {
  if (QCoreApplication::instance() != nullptr) return;
  // Whatever platform the environment names may need a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  providePrivateRuntimeDir();
  static int argc = 1;
  static char name[] = "quorvane";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the program: taking it down among the other statics
  // at exit would race their destructors.
  new QGuiApplication(argc, argv);
  installFontSubstitutes();
  pageDocumentMaker() = makePageDocument;
  pictureHooks().render = renderPicture;
}

}  // namespace platform::qt

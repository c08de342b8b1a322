// quorvane-replay [SCRIPT]: runs the program without a display and carries
// out a script of user actions (standard input when no file is given).
#include <QGuiApplication>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "forms/quorvane1.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/qt/fonts.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/pagedocuments.h"
#include "platform/qt/picturerender.h"
#include "platform/qt/runtimefolder.h"
#include "shell/program.h"
#include "tools/replayscript.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: quorvane-replay [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "replay: cannot read the script " << argv[1] << '\n';
      return 2;
    }
  }
  // A list file whose reader went away, or that outgrows the file size limit,
  // is a failed write, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::providePrivateRuntimeDir();
  QGuiApplication app(argc, argv);
  platform::qt::installFontSubstitutes();

  auto& application = platform::application();
  application.title = "Quorvane";
  application.exceptionDisplay = [](const std::string& message) {
    std::cerr << "error: " << message << std::endl;
  };
  platform::pageDocumentMaker() = platform::qt::makePageDocument;
  platform::pictureHooks().render = platform::qt::renderPicture;
  createForms();
  platform::qt::ImageCanvas canvas(fmain->canvas1.width(), fmain->canvas1.height());
  canvas.setRecording(true);
  fmain->canvas1.attachCanvas(&canvas, &canvas.displayList());
  platform::qt::ImageCanvas flexCanvas(fflexagon->canvas2.width(), fflexagon->canvas2.height());
  flexCanvas.setRecording(true);
  fflexagon->canvas2.attachCanvas(&flexCanvas, &flexCanvas.displayList());
  application.handle([] { fmain->activate(); });

  ReplayScript script(canvas, std::cout, std::cerr);
  const int status = script.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
  std::cout.flush();
  destroyForms();
  return status;
}

/*
 * Starts the program and runs its event loop. The application object comes first, then the forms,
 * then one Qt window around each form, and last the dialog runners and hooks the commands call
 * through. The main form is shown once all of that is in place, and main returns when the loop
 * ends.
 */
#include <QClipboard>
#include <csignal>
#include <stdexcept>

#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "platform/qt/busymode.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fontchooser.h"
#include "platform/qt/fonts.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/identifychooser.h"
#include "platform/qt/inputdialog.h"
#include "platform/qt/pagedocuments.h"
#include "platform/qt/templatechooser.h"
#include "platform/qt/picturedialogs.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/savechooser.h"
#include "platform/qt/screenfit.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  using platform::qt::FormWindow;
  // A list file whose reader went away, or that outgrows the file size limit,
  // is a failed write, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Ignoring both signals makes the write call itself fail with an error code, which the writing
  // code can report.
  std::signal(SIGXFSZ, SIG_IGN);
  // Qt needs its application object before a widget exists, and it has to outlive them. As the
  // first Qt local here, it is destroyed after the windows below.
  platform::qt::GuardedApplication app(argc, argv);
  platform::qt::installFontSubstitutes();
  platform::application().title = "Quorvane";
  QApplication::setApplicationName("quorvane");
  platform::qt::installApplicationHooks();
  platform::application().clipboardWriter = [](const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
  };
  // Sets the four form pointers dereferenced from here on, and connects their events.
  createForms();
  // Before the windows: the Messages window's status line listens to it.
  platform::qt::BusyMode busyMode;

  // Closing this window quits the program; closing one of the other three hides it, so its form
  // and contents stay and it can be shown again.
  FormWindow mainWindow(*fmain, FormWindow::CloseAction::Quit);
  FormWindow messagesWindow(*fmessages, FormWindow::CloseAction::Hide);
  FormWindow parametersWindow(*fparameters, FormWindow::CloseAction::Hide);
  FormWindow flexagonWindow(*fflexagon, FormWindow::CloseAction::Hide);
  // The dialogs are members of the forms, so their runners can be set once createForms has run.
  // Commands call execute on them without knowing about Qt.
  fparameters->FontDialog1.runner = platform::qt::fontDialogRunner();
  platform::inputQueryRunner() = platform::qt::inputDialogRunner();
  fmain->TemplateDialog1.runner = platform::qt::templateDialogRunner(fmain->TemplateDialog1);
  fmain->IdentifyDialog1.runner = platform::qt::identifyDialogRunner();
  // Assigns the function itself, not a document: one is made when a command asks for it.
  platform::pageDocumentMaker() = platform::qt::makePageDocument;
  platform::qt::installPictureHooks();
  fmessages->SaveDialog1.runner = platform::qt::saveDialogRunner();
  fmain->CsvDialog1.runner = platform::qt::saveDialogRunner();
  platform::qt::installHelpDisplays();
  platform::qt::fitWindowsToScreen(mainWindow, messagesWindow, parametersWindow);
  platform::qt::fitWindowToScreen(flexagonWindow);

  // The side windows stay hidden until the program shows them on start-up.
  fmain->show();
  // An exception that gets out of exec has already ended the loop. It is shown, and the program
  // then finishes rather than resuming.
  try {
    app.exec();
  } catch (const std::exception& e) {
    platform::application().showException(e);
  } catch (...) {
    // A thrown object of another type carries no text that can be read here, so an empty message
    // stands in for it.
    platform::application().showException(std::runtime_error(""));
  }
  return 0;
}

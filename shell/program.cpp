/*
 * Owns the program's state and its four forms, from createForms to destroyForms, and handles the
 * start-up banner and the menu's window commands. The forms are reached through global pointers
 * and the state through programState, so commands may run only between those two calls.
 */
#include "shell/program.h"

#include <memory>

#include "catalogue/maplineformat.h"
#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "shell/flexagonevents.h"
#include "shell/mainwindowevents.h"
#include "shell/messagesevents.h"
#include "shell/parameterevents.h"

const char* const quorvaneVersion = "1.0";
const char* const quorvaneCredit = "Enumerates and draws hexaflexagon maps of orders 3 to 21";
int startupShown = 0;

namespace {

std::unique_ptr<ProgramState> state;

}  // namespace

// Dereferences without a test: the state must exist.
ProgramState& programState() { return *state; }

void createForms() {
  // Made before the forms and connected handlers, which read it.
  state = std::make_unique<ProgramState>();
  fmain = new Tfmain;
  fmessages = new Tfmessages;
  fparameters = new Tfparameters;
  fflexagon = new Tfflexagon;
  connectMainWindow(*fmain);
  connectParameters(*fparameters);
  connectMessages(*fmessages);
  connectFlexagon(*fflexagon);
  // Listing lines are kept packed and read as the listing writes them.
  fmessages->tty1.lines.format = mapLineFormat();
  // Lets the banner appear again if the forms are created anew after destroyForms.
  startupShown = 0;
}

void destroyForms() {
  delete fflexagon;
  fflexagon = nullptr;
  delete fparameters;
  delete fmessages;
  delete fmain;
  fparameters = nullptr;
  fmessages = nullptr;
  fmain = nullptr;
  // Released last, so the state still exists while the forms are being deleted.
  state.reset();
}

void showStartupInfo() {
  if (startupShown != 0) return;
  logLine("Quorvane");
  logLine("Version %s", quorvaneVersion);
  logLine("%s", quorvaneCredit);
  // Cast to match the formats below, which print it in decimal and hexadecimal: 4096 bytes would
  // read "4096 (1000)".
  const int bytes = static_cast<int>(mapTableBytes);
  logLine("Memory for the list: %d (%X)", bytes, static_cast<unsigned>(bytes));
  fmessages->show();
  fparameters->show();
  startupShown = 1;
}

void menuCommand(int command) {
  switch (command) {
    case menuParameters:
      fparameters->show();
      break;
    case menuMessages:
      fmessages->show();
      break;
    case menuExit:
      // Asks the application to end; the forms are not deleted here.
      platform::application().terminate();
      break;
    default:
      break;
  }
}

#include "shell/program.h"

#include "catalogue/catalogue.h"
#include "platform/application.h"
#include "shell/messagelog.h"
#include "shell/quorvane1.h"
#include "shell/quorvane2.h"
#include "shell/quorvane3.h"

const char* const quorvaneVersion = "1.0";
int startupShown = 0;

void createForms() {
  fmain = new Tfmain;
  fmessages = new Tfmessages;
  fparameters = new Tfparameters;
  startupShown = 0;
}

void destroyForms() {
  delete fparameters;
  delete fmessages;
  delete fmain;
  fparameters = nullptr;
  fmessages = nullptr;
  fmain = nullptr;
}

void showStartupInfo() {
  if (startupShown != 0) return;
  logLine("Quorvane");
  logLine("Version %s", quorvaneVersion);
  logLine("Enumerates and draws hexaflexagon maps of orders 3 to 21");
  const int bytes = static_cast<int>(sizeof mapTable);
  logLine("Memory for the list: %d (%X)", bytes, static_cast<unsigned>(bytes));
  fmessages->show();
  fparameters->show();
  startupShown = 1;
}

void menuCommand(int command) {
  switch (command) {
    case 1:
      fparameters->show();
      break;
    case 2:
      fmessages->show();
      break;
    case 3:
      platform::application().terminate();
      break;
    default:
      break;
  }
}

#pragma once
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "viewer/flexview.h"
#include "viewer/flexwindow.h"
#include "viewer/viewstate.h"

// The version and the credit line shown in the start-up banner and the About box.
extern const char* const quorvaneVersion;
extern const char* const quorvaneCredit;

// What the program keeps for its whole run besides its windows. The
// commands read the windows' fields when they run and pass the core these
// values.
struct ProgramState {
  // Filled by Generate; every other command reads it.
  Catalogue catalogue;
  // What the main window's paint box shows, once a view has been drawn:
  // repaints, tips, clicks and the folding template read it.
  std::optional<ViewState> drawn;
  // The text Find map's dialog starts with: the one asked for last.
  std::string lastFindText;
  // The map the folding template dialog last named a file after.
  int lastTemplateIndex = 0;
  // Where the last right click on the main window's paint box was, on the
  // view drawn then: the Flex dialog offers the map under it.
  struct RightClick {
    int x = 0;
    int y = 0;
    int firstIndex = 0;  // of the view it was made on
  };
  std::optional<RightClick> rightClick;
  // The Flexagon window's flexagon, once one is open, and where its drawing
  // put the table of states.
  std::optional<FlexWindowModel> flexagon;
  FlexViewLayout flexLayout;
  // The traverse playing, and the time since its last step.
  bool flexPlaying = false;
  int flexPlayMs = 0;
  // The text the Flex dialog starts with when no map is in view.
  std::string lastFlexText;
};

// The program's state, from createForms to destroyForms.
ProgramState& programState();

// Creates the windows in the program's order (main, Messages, Parameters,
// then the Flexagon window, hidden until a flexagon is opened), sets fmain,
// fmessages, fparameters and fflexagon, connects their events
// to the commands and makes the program's state. destroyForms undoes it.
void createForms();
void destroyForms();

// Writes the start-up banner the first time, then shows the side windows.
void showStartupInfo();
extern int startupShown;

// The popup menu's commands; any other number does nothing.
enum MenuCommand : int { menuParameters = 1, menuMessages = 2, menuExit = 3 };
void menuCommand(int command);

#pragma once

// The version and the credit line shown in the start-up banner and the About box.
extern const char* const quorvaneVersion;
extern const char* const quorvaneCredit;

// Creates the three windows in the program's order (main, Messages,
// Parameters), sets fmain, fmessages and fparameters and connects their
// events to the commands. destroyForms undoes it.
void createForms();
void destroyForms();

// Writes the start-up banner the first time, then shows the side windows.
void showStartupInfo();
extern int startupShown;

// The popup menu's commands; any other number does nothing.
enum MenuCommand : int { menuParameters = 1, menuMessages = 2, menuExit = 3 };
void menuCommand(int command);

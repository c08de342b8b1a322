#pragma once

// The version shown in the start-up banner.
extern const char* const quorvaneVersion;

// Creates the three windows in the program's order (main, Messages,
// Parameters) and sets fmain, fmessages and fparameters. destroyForms undoes it.
void createForms();
void destroyForms();

// Writes the start-up banner the first time, then shows the side windows.
void showStartupInfo();
extern int startupShown;

// 1: show Parameters; 2: show Messages; 3: end the program. Others: nothing.
void menuCommand(int command);

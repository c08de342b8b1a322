#pragma once
#include "platform/helpdocument.h"

// The program's help: what the colours and marks of the pictures mean, with
// a small drawing of each, and the keys and mouse commands of the windows.
platform::HelpDocument helpDocument();

// F1 on any window and the menu's "Help"; the menu's "About".
void showHelp();
void showAbout();

#pragma once
#include "platform/identifydialog.h"

// Identify a flexagon...: the dialog that identifies a paper flexagon by
// its strip's digits and the numbers on its faces.
void identifyFlexagon();

// What the dialog shows for what was typed: the matches, best first, with
// the reading that found each; or why there are none. The failure goes to
// the Messages window too.
platform::IdentifyAnswer identifyAnswer(const platform::IdentifyEntry& entry);

// The dialog's match k shown alone on the main window, and named in the
// Messages window.
void showIdentified(int k);

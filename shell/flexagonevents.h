#pragma once
#include "forms/quorvane4.h"

// Connects the Flexagon window's buttons, keys, clicks, menu and timer to
// the flexing commands.
void connectFlexagon(Tfflexagon& form);

#pragma once
#include "forms/quorvane3.h"

// Connects the Parameters window's buttons to Generate, View and the font
// dialog, and its number fields to their validation when they lose focus.
void connectParameters(Tfparameters& form);

#pragma once
#include <string>
#include <string_view>

#include "platform/edit.h"
#include "viewer/viewstate.h"

// The main window's status bar: what the view shows (the order, the range
// and the order's number of maps, the mode), and what the last command came
// to (found, not found, saved, a field clamped).

void showViewStatus(const ViewState& view);

// The outcome in the status bar, and the same line in the Messages window.
void tellOutcome(std::string_view line);

// The outcome in the status bar alone.
void setOutcome(std::string_view line);

// Writes `value` into a number field that held another, and says so in the
// status bar: "Number to view 25 became 3: order 6 has 3 maps".
void clampFieldTo(platform::Edit& field, int value, const std::string& why);

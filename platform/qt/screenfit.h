#pragma once

namespace platform::qt {

class FormWindow;

// Puts the three windows inside the primary screen's available area before
// they are first shown, at their designed places where those fit (see
// placeWindows). A window is never made smaller than its controls need.
void fitWindowsToScreen(FormWindow& main, FormWindow& messages, FormWindow& parameters);

}  // namespace platform::qt

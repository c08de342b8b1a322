#pragma once

namespace platform::qt {

class FormWindow;

// Puts the three windows inside the primary screen's available area before
// they are first shown, at their designed places where those fit (see
// placeWindows). A window is never made smaller than its controls need.
void fitWindowsToScreen(FormWindow& main, FormWindow& messages, FormWindow& parameters);

// Puts one more window inside the available area: moved in, and made smaller
// where it is larger than the area (a window of a paint box draws at any size).
void fitWindowToScreen(FormWindow& window);

}  // namespace platform::qt

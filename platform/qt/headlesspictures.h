#pragma once

namespace platform::qt {

// Pictures and page documents for a program without windows: starts a Qt
// application on the offscreen platform (fonts and images need one, a
// display does not), substitutes the fonts as the windows do and installs
// the picture and page hooks. Safe to call more than once.
void startHeadlessPictures();

}  // namespace platform::qt

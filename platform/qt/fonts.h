#pragma once

namespace platform::qt {

// The program names fonts of another desktop; these stand in for them.
void installFontSubstitutes();

}  // namespace platform::qt

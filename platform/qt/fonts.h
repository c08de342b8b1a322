#pragma once

namespace platform::qt {

// The program names fonts of another desktop; these stand in for them.
void installFontSubstitutes();

// Qt wants a private runtime folder; a batch job or a test may have none.
void providePrivateRuntimeDir();

}  // namespace platform::qt

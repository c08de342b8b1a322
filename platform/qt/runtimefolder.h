#pragma once

namespace platform::qt {

// Qt wants a private runtime folder; a batch job or a test may have none.
// Sets XDG_RUNTIME_DIR to one of this user's own when it is not set.
void providePrivateRuntimeDir();

}  // namespace platform::qt

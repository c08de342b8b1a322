#pragma once
#include <functional>
#include <string>

#include "platform/savedialog.h"

namespace platform::qt {

// The runner for a neutral SaveDialog: Qt's file dialog for a file to save,
// which asks before it replaces a file.
std::function<bool(const SaveDialog& dialog, std::string& chosen)> saveDialogRunner();

}  // namespace platform::qt

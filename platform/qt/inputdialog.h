#pragma once
#include "platform/inputquery.h"

namespace platform::qt {

// The runner for platform::inputQuery: Qt's input dialog over the active
// window, its field filled with the text given and selected.
InputQueryRunner inputDialogRunner();

}  // namespace platform::qt

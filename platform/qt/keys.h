#pragma once
#include <QString>
#include <Qt>

#include "platform/paintbox.h"

namespace platform::qt {

// What a key event means to a form: the virtual-key code of the key-down
// event (0 when the key has none) and the character of the key-press event
// (0 when the key produces no character).
struct KeyTranslation {
  int virtualKey = 0;
  int character = 0;
};

KeyTranslation translateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// The shift state of an event: every mouse button held.
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace platform::qt

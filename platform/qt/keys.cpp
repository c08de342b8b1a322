#include "platform/qt/keys.h"

#include "platform/keys.h"

namespace platform::qt {

namespace {

// The key-down codes of the keys the program and its replay tool name; the
// others have none.
int virtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_Backspace:
      return vkBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_F1:
      return vkF1;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Home:
      return vkHome;
    case Qt::Key_End:
      return vkEnd;
    default:
      return 0;
  }
}

}  // namespace

KeyTranslation translateKey(int qtKey, Qt::KeyboardModifiers, const QString& text) {
  KeyTranslation t;
  t.virtualKey = virtualKeyOf(qtKey);
  switch (qtKey) {
    case Qt::Key_Backspace:
      t.character = chBackspace;
      break;
    case Qt::Key_Tab:
      t.character = 9;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      t.character = chEnter;
      break;
    case Qt::Key_Escape:
      t.character = chEscape;
      break;
    default:
      // Only single ASCII characters: the program reads keys as 8-bit
      // characters and anything else would arrive mangled.
      if (text.size() == 1 && text[0].unicode() >= 1 && text[0].unicode() < 128) {
        t.character = text[0].unicode();
      }
      break;
  }
  return t;
}

ShiftState shiftStateOf(Qt::KeyboardModifiers, Qt::MouseButtons buttons) {
  ShiftState s = 0;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

}  // namespace platform::qt

/*
 * Gives Qt fallback families for two font names that may be missing.
 */
#include "platform/qt/fonts.h"

#include <QFont>

namespace platform::qt {

void installFontSubstitutes() {
  QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
  QFont::insertSubstitution("Courier New", "DejaVu Sans Mono");
}

}  // namespace platform::qt

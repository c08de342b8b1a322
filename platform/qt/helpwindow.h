#pragma once
#include <QWidget>

#include "platform/helpdocument.h"

namespace platform::qt {

// A window that shows a help document: each section's heading and
// introduction, then its entries in a table, a mark's drawing beside its
// term. The drawings are made for the screen's pixel ratio, so they stay
// sharp on a high-density screen. It scrolls when the screen is too small.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const HelpDocument& document, QWidget* parent = nullptr);
};

// Points the application object's help and About displays at a help window
// (one, brought to the front when asked again) and an About box.
void installHelpDisplays();

}  // namespace platform::qt

/*
 * Flattens a help document into plain text, with a blank line before each heading and entries
 * indented by two spaces; sample drawings are left out.
 */
#include "platform/helpdocument.h"

namespace platform {

std::string helpText(const HelpDocument& document) {
  std::string text = document.caption + "\n";
  for (const HelpSection& section : document.sections) {
    text += "\n" + section.heading + "\n";
    if (!section.intro.empty()) text += section.intro + "\n";
    for (const HelpEntry& entry : section.entries) {
      text += "  " + entry.term + ": " + entry.text + "\n";
    }
  }
  return text;
}

}  // namespace platform

#include "platform/windowplacement.h"

#include <algorithm>

namespace platform {

namespace {

// Messages keeps at least this height when the side column is short.
constexpr int leastMessagesHeight = 120;

int right(const Bounds& b) { return b.left + b.width; }
int bottom(const Bounds& b) { return b.top + b.height; }

bool inside(const Bounds& b, const Bounds& area) {
  return b.left >= area.left && b.top >= area.top && right(b) <= right(area) &&
         bottom(b) <= bottom(area);
}

// A position kept where it can be, else moved just far enough.
int within(int position, int size, int low, int high) {
  return std::max(low, std::min(position, high - size));
}

}  // namespace

WindowPlacement placeWindows(const WindowPlacement& designed, const Bounds& area) {
  if (inside(designed.main, area) && inside(designed.messages, area) &&
      inside(designed.parameters, area)) {
    return designed;
  }
  WindowPlacement placed = designed;

  const int column = std::max(designed.parameters.width,
                              std::min(designed.messages.width, area.width - designed.main.width));
  Bounds& parameters = placed.parameters;
  parameters.left = right(area) - parameters.width;
  parameters.top = std::max(area.top, bottom(area) - parameters.height);

  Bounds& messages = placed.messages;
  messages.width = std::min(designed.messages.width, column);
  messages.left = right(area) - messages.width;
  messages.top = area.top;
  // The log is what grows: it takes all the room above Parameters.
  messages.height = std::max(leastMessagesHeight, parameters.top - area.top);

  Bounds& main = placed.main;
  const int mainRight = std::min(parameters.left, messages.left);
  main.width = std::min(designed.main.width, mainRight - area.left);
  main.height = std::min(designed.main.height, area.height);
  main.left = within(designed.main.left, main.width, area.left, mainRight);
  main.top = within(designed.main.top, main.height, area.top, bottom(area));
  return placed;
}

}  // namespace platform

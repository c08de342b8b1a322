/*
 * Works out where windows go from the primary screen's available area and then moves them there.
 * Places include the window frame throughout: designedPlace adds it to the controls' minimum size,
 * and moveTo takes it off again because Qt's resize counts only the inside. Without a screen the
 * windows are left as they are.
 */
#include "platform/qt/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/formwindow.h"
#include "platform/windowplacement.h"

namespace platform::qt {

namespace {

// The form's designed place, grown to what its controls need.
Bounds designedPlace(const FormWindow& window) {
  Bounds place = window.form().bounds();
  place.width = std::max(place.width, window.minimumWidth() + frameWidth);
  place.height = std::max(place.height, window.minimumHeight() + frameHeight);
  return place;
}

void moveTo(FormWindow& window, const Bounds& place) {
  window.move(place.left, place.top);
  window.resize(std::max(window.minimumWidth(), place.width - frameWidth),
                std::max(window.minimumHeight(), place.height - frameHeight));
}

}  // namespace

void fitWindowsToScreen(FormWindow& main, FormWindow& messages, FormWindow& parameters) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const WindowPlacement placed =
      placeWindows({designedPlace(main), designedPlace(messages), designedPlace(parameters)},
                   {room.left(), room.top(), room.width(), room.height()});
  moveTo(main, placed.main);
  moveTo(messages, placed.messages);
  moveTo(parameters, placed.parameters);
}

void fitWindowToScreen(FormWindow& window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  Bounds place = designedPlace(window);
  // Shrinking comes first, because std::clamp needs an upper bound that is not below the lower
  // one. In a room from 0 to 1000, a window at 900 and 300 wide then moves to 700.
  place.width = std::min(place.width, room.width());
  place.height = std::min(place.height, room.height());
  place.left = std::clamp(place.left, room.left(), room.left() + room.width() - place.width);
  place.top = std::clamp(place.top, room.top(), room.top() + room.height() - place.height);
  moveTo(window, place);
}

}  // namespace platform::qt

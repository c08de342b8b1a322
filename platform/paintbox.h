#pragma once
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/displaylist.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

// Shift state of a key or mouse event, as a set of flags: the mouse buttons
// held. The program reads no modifier key.
enum ShiftFlag : unsigned {
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};
using ShiftState = unsigned;

// A drawing area. Its canvas belongs to the realisation, which hands it over
// with `attachCanvas`; until then there is nothing to draw on. A realisation
// that records what is drawn hands over the display list with it: the
// picture that can be saved and printed.
class PaintBox : public Control {
 public:
  PaintBox(std::string name, Bounds bounds)
      : Control(std::move(name), bounds), width_(bounds.width), height_(bounds.height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  void resized(int width, int height) {
    width_ = width;
    height_ = height;
  }

  Canvas* canvas() const { return canvas_; }
  // What the canvas shows as a display list; null when nothing records it.
  const DisplayList* picture() const { return picture_; }
  void attachCanvas(Canvas* canvas, const DisplayList* picture = nullptr) {
    canvas_ = canvas;
    picture_ = picture;
  }

  std::function<void()> onPaint;
  std::function<void(MouseButton, ShiftState, int x, int y)> onMouseDown;
  // The second press of a double-click, after its own mouse-down.
  std::function<void(MouseButton, ShiftState, int x, int y)> onDoubleClick;
  // The tip for a pointer resting at x, y, and the area where it holds; an
  // empty text for none.
  std::function<std::string(int x, int y, Rect& area)> onHint;

  void paint() {
    if (onPaint) onPaint();
  }
  void mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (onMouseDown) onMouseDown(button, shift, x, y);
  }
  void doubleClick(MouseButton button, ShiftState shift, int x, int y) {
    if (onDoubleClick) onDoubleClick(button, shift, x, y);
  }
  std::string hint(int x, int y, Rect& area) const {
    return onHint ? onHint(x, y, area) : std::string();
  }
  // The program drew outside a paint event: the view copies the image again.
  void changed() { notify(); }

 private:
  int width_;
  int height_;
  Canvas* canvas_ = nullptr;
  const DisplayList* picture_ = nullptr;
};

}  // namespace platform

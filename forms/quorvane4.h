#pragma once
#include "platform/button.h"
#include "platform/checkbox.h"
#include "platform/form.h"
#include "platform/paintbox.h"
#include "platform/popupmenu.h"
#include "platform/timer.h"

// The Flexagon window: one map's flexagon flexed pinch by pinch. The flex
// buttons and the traverse's above, the drawing surface below them (the
// hexagon, the map, the table of states), the window's commands on its popup
// menu with their keys, and a timer that moves a flex on screen and plays
// the traverse. The shell connects them.
class Tfflexagon : public platform::Form {
 public:
  Tfflexagon();

  // In tab order.
  platform::Button bpinch{"bpinch", "P", {8, 6, 40, 25}};
  platform::Button binverse{"binverse", "P'", {52, 6, 40, 25}};
  platform::Button bnext{"bnext", ">", {96, 6, 40, 25}};
  platform::Button bprevious{"bprevious", "<", {140, 6, 40, 25}};
  platform::Button bturn{"bturn", "^", {184, 6, 40, 25}};
  platform::Button bundo{"bundo", "Undo", {240, 6, 60, 25}};
  platform::Button bredo{"bredo", "Redo", {304, 6, 60, 25}};
  platform::Button breset{"breset", "Reset", {368, 6, 60, 25}};
  platform::Button bstep{"bstep", "Step", {444, 6, 60, 25}};
  platform::Button bplay{"bplay", "Play", {508, 6, 60, 25}};
  platform::Button bcopy{"bcopy", "Copy traverse", {572, 6, 100, 25}};
  platform::Button bsave{"bsave", "Save picture...", {688, 6, 100, 25}};
  platform::CheckBox sanimate{"sanimate", "Animate", true, {804, 10, 80, 17}};
  platform::PaintBox canvas2;
  platform::PopupMenu menu3{"menu3"};
  // Frames of a flex moving, and the steps of a traverse playing.
  platform::Timer timer1{"timer1", 20};
};

extern Tfflexagon* fflexagon;

// The top of the drawing surface: the row of buttons is above it.
constexpr int flexButtonRowHeight = 37;

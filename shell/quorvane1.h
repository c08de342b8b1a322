/*
 * Declares the main window, whose public canvas1 is drawn on and measured through the global
 * fmain, so that pointer must be set before a view is shown.
 */
#pragma once
#include "platform/form.h"
#include "platform/paintbox.h"
#include "platform/popupmenu.h"

// The main window: the drawing surface, its popup menu and navigation.
class Tfmain : public platform::Form {
 public:
  Tfmain();

  platform::PaintBox canvas1;
  platform::PopupMenu menu1{"menu1"};

  void FormActivate();
  void FormKeyPress(char& key);
  void FormKeyDown(int& key, platform::ShiftState shift);
  void canvas1Paint();
  void canvas1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
  void Parameters1Click();
  void Messages1Click();
  void Exit1Click();
};

extern Tfmain* fmain;

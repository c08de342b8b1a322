/*
 * Builds the Messages window, with the log filling its client area and a popup menu for saving and
 * clearing it.
 */
#include "forms/quorvane2.h"

#include "forms/windowsizes.h"

Tfmessages* fmessages = nullptr;

Tfmessages::Tfmessages()
    : Form("fmessages", "Messages", {1100, 154, 766, 268}), tty1("tty1", clientArea(bounds())) {
  font = windowFont();
  tty1.font.height = 11;
  addControl(tty1);
  menu2.items = {
      {"SaveMessages1", "Save messages...", {}, "Ctrl+S"},
      {"Clear1", "Clear", {}, ""},
  };
  setPopupMenu(menu2);
}

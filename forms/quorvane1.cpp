#include "forms/quorvane1.h"

#include "forms/windowsizes.h"

Tfmain* fmain = nullptr;

Tfmain::Tfmain()
    : Form("fmain", "Quorvane", {28, 154, 1064, 780}), canvas1("canvas1", clientArea(bounds())) {
  font = windowFont();
  addControl(canvas1);
  menu1.items = {
      {"Parameters1", "Parameters", {}, {}},
      {"Messages1", "Messages", {}, {}},
      {"SavePicture1", "Save picture...", {}, "Ctrl+S"},
      {"Print1", "Print...", {}, "Ctrl+P"},
      {"FoldingTemplate1", "Folding template...", {}, "Ctrl+T"},
      {"Findmap1", "Find map...", {}, "Ctrl+F"},
      {"Help1", "Help", {}, "F1"},
      {"About1", "About", {}, {}},
      {"Exit1", "Exit", {}, "Ctrl+Q"},
  };
  setPopupMenu(menu1);
}

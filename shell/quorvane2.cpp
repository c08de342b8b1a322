/*
 * Builds the Messages window around tty1, whose packed lines hold three values that mapLineText
 * turns into text when a line is rendered.
 */
#include "shell/quorvane2.h"

#include "shell/messagelog.h"
#include "shell/windowsizes.h"

Tfmessages* fmessages = nullptr;

Tfmessages::Tfmessages()
    : Form("fmessages", "Messages", {1100, 154, 766, 268}),
      tty1("tty1", clientArea(bounds())) {
  font = windowFont();
  tty1.font.height = 11;
  tty1.lines.render = [](const platform::PackedLine& line) {
    return mapLineText(line.a, line.b, line.c);
  };
  addControl(tty1);
}

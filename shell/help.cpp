/*
 * Assembles the help document and passes it, like the About text, to whatever display the
 * application has installed. Each section is built by its own function as plain data, with small
 * drawing functions attached to the entries that have a sample. The samples share the helpers at
 * the top, which take coordinates in units and multiply them by the scale s when drawing. They
 * capture nothing, so a display can call them at any time and at any scale.
 */
#include "shell/help.h"

#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/color.h"
#include "shell/flexhelp.h"
#include "shell/program.h"

namespace {

using platform::Canvas;
using platform::Color;

// The samples are drawn with the colours, widths and sizes the drawings use,
// in units of `s` pixels.
void line(Canvas& c, int s, Color color, int width, int x1, int y1, int x2, int y2) {
  c.pen.mode = platform::PenMode::Copy;
  c.pen.color = color;
  c.pen.width = width * s;
  c.moveTo(x1 * s, y1 * s);
  c.lineTo(x2 * s, y2 * s);
}

// Turns centre and radius into the bounding box that ellipse takes: centre (12, 14) with radius 9
// at s = 2 gives (6, 10) to (42, 46). The rim is 3 units wide whatever the radius.
void disc(Canvas& c, int s, Color rim, Color fill, int x, int y, int radius) {
  c.pen.mode = platform::PenMode::Copy;
  c.pen.color = rim;
  c.pen.width = 3 * s;
  c.brush.color = fill;
  c.ellipse((x - radius) * s, (y - radius) * s, (x + radius) * s, (y + radius) * s);
}

// Text centred on x, y, on a ground of `ground`, as the drawings write it.
void text(Canvas& c, int s, Color color, Color ground, int height, int x, int y,
          const std::string& words) {
  c.font.name = "MS Sans Serif";
  c.font.color = color;
  c.font.height = height * s;
  c.font.bold = false;
  c.brush.color = ground;
  // The font has to be set before this line, because the measured width and height depend on it.
  // Half of each is taken off the scaled centre to get the top left corner.
  c.textOut(x * s - c.textWidth(words) / 2, y * s - c.textHeight(words) / 2, words);
}

// A piece of a walk on the triangular lattice: steps of 60 degrees.
void walk(Canvas& c, int s) {
  line(c, s, platform::clBlack, 3, 6, 22, 20, 22);
  line(c, s, platform::clBlack, 3, 20, 22, 27, 9);
  line(c, s, platform::clBlack, 3, 27, 9, 41, 9);
  line(c, s, platform::clBlack, 3, 41, 9, 48, 22);
  line(c, s, platform::clBlack, 3, 48, 22, 58, 22);
}

// Four triangles of a strip.
void band(Canvas& c, int s, Color first, Color last, Color top) {
  line(c, s, first, 3, 8, 23, 17, 5);
  line(c, s, platform::clBlack, 3, 17, 5, 26, 23);
  line(c, s, platform::clBlack, 3, 26, 23, 35, 5);
  line(c, s, platform::clBlack, 3, 35, 5, 44, 23);
  line(c, s, last, 3, 44, 23, 53, 5);
  // The long edges come after the slanted ones, so their colour lies on top where they meet.
  line(c, s, top, 3, 17, 5, 53, 5);
  line(c, s, platform::clBlack, 3, 8, 23, 44, 23);
}

// The rim, the disc and the text's ground share one colour, so the label looks like one solid disc
// with white writing and no box around it.
void faceLabel(Canvas& c, int s, Color color, int x, const std::string& face) {
  disc(c, s, color, color, x, 14, 9);
  text(c, s, platform::clWhite, color, 12, x, 14, face);
}

platform::HelpSection mapsSection() {
  return {"Maps",
          "Show = Maps draws each map as the closed walk its code spells out on the triangular "
          "lattice: bit by bit from the highest, a 1 turns 60 degrees left and a 0 turns back "
          "120 degrees right.",
          {
              {"Black line", "the walk", [](Canvas& c, int s) { walk(c, s); }},
              {"Light blue line", "a stretch the walk goes along a second time",
               [](Canvas& c, int s) {
                 line(c, s, platform::clBlack, 3, 6, 14, 20, 14);
                 // The middle stretch, from 20 to 44, joins the black pieces end to end, so the
                 // colours do not overlap along the line.
                 line(c, s, platform::clLightBlue, 3, 20, 14, 44, 14);
                 line(c, s, platform::clBlack, 3, 44, 14, 58, 14);
               }},
              {"White circle", "a node: the walk turns back there (Show nodes)",
               [](Canvas& c, int s) {
                 line(c, s, platform::clBlack, 3, 12, 23, 32, 7);
                 line(c, s, platform::clBlack, 3, 32, 7, 52, 23);
                 // The disc is drawn last so that its white filling covers the point where the two
                 // lines meet.
                 disc(c, s, platform::clBlack, platform::clWhite, 32, 7, 4);
               }},
              {"Red circle", "where the walk starts",
               [](Canvas& c, int s) {
                 line(c, s, platform::clBlack, 3, 16, 14, 56, 14);
                 disc(c, s, platform::clBlack, platform::clRed, 16, 14, 4);
               }},
              {"Grey arrowheads", "the way the walk goes (Show face numbers)",
               [](Canvas& c, int s) {
                 line(c, s, platform::clBlack, 3, 6, 14, 58, 14);
                 // Both strokes start at the tip (40, 14) and run back to x 31, 7 units above and
                 // below the line, so the arrow points right.
                 line(c, s, platform::clSilver, 1, 40, 14, 31, 7);
                 line(c, s, platform::clSilver, 1, 40, 14, 31, 21);
               }},
              {"Face labels",
               "the faces met at a point (Show face numbers): red at the start, green where the "
               "walk turns left, blue where it turns back",
               [](Canvas& c, int s) {
                 // Centres 20 apart with a radius of 9 keep the three discs side by side within
                 // the sample.
                 faceLabel(c, s, platform::clRed, 12, "1");
                 faceLabel(c, s, platform::clGreen, 32, "2");
                 faceLabel(c, s, platform::clBlue, 52, "3");
               }},
          }};
}

// Most samples here are the same band with one edge recoloured, so a change to band() alters them
// together.
platform::HelpSection stripsSection() {
  return {"Strips",
          "Show = Strips draws the folding strip of each map: one third of it, or the whole strip "
          "with Strips = Complete, from the front or, with Show back side, from the back.",
          {
              {"Black edges", "the edges of the strip's triangles (Show lines)",
               [](Canvas& c, int s) {
                 band(c, s, platform::clBlack, platform::clBlack, platform::clBlack);
               }},
              {"Red edge", "where the strip starts",
               [](Canvas& c, int s) {
                 band(c, s, platform::clRed, platform::clBlack, platform::clBlack);
               }},
              {"Green edge", "where the strip ends: the next triangle would be joined there",
               [](Canvas& c, int s) {
                 band(c, s, platform::clBlack, platform::clGreen, platform::clBlack);
               }},
              {"Light blue edge", "an edge drawn over a part of the strip already there",
               [](Canvas& c, int s) {
                 band(c, s, platform::clBlack, platform::clBlack, platform::clLightBlue);
               }},
              {"Grey line", "through the centres of the triangles (Draw center lines)",
               [](Canvas& c, int s) {
                 band(c, s, platform::clBlack, platform::clBlack, platform::clBlack);
                 // The line joins the centres of the band's triangles: the first has corners (8,
                 // 23), (17, 5) and (26, 23), whose average is (17, 17); the next, standing on its
                 // tip, has (26, 11).
                 line(c, s, platform::clSilver, 1, 17, 17, 26, 11);
                 line(c, s, platform::clSilver, 1, 26, 11, 35, 17);
                 line(c, s, platform::clSilver, 1, 35, 17, 44, 11);
               }},
              {"Face numbers",
               "large: the face on the side in view, in the Font chosen; small and blue under "
               "it: the face on the other side (Show back numbers)",
               [](Canvas& c, int s) {
                 // The two heights, 15 and 11, show the difference in size between front and back
                 // numbers, and the centres at y 10 and 22 set one under the other.
                 text(c, s, platform::clBlack, platform::clWhite, 15, 32, 10, "3,9");
                 text(c, s, platform::clBlue, platform::clWhite, 11, 32, 22, "5,7");
               }},
          }};
}

platform::HelpSection mainWindowSection() {
  // The empty braces that end these entries mean there is no sample to draw.
  return {"Main window",
          "The keys work once Generate has run, and not while Show is Strip lists.",
          {
              {"Page Up, \".\" or \">\"", "the next maps of the order (higher numbers)", {}},
              {"Page Down, \",\" or \"<\"", "the maps before (lower numbers)", {}},
              {"\"+\" and \"-\"", "one map further or back", {}},
              {"Enter", "switch between Maps and Strips", {}},
              {"Backspace", "Normalize strips on or off", {}},
              {"Middle click", "the map under the mouse alone, with its face numbers", {}},
              {"Right click", "the menu: Parameters, Messages, Help, About, Exit", {}},
              {"F1", "this help, from any window", {}},
              {"Ctrl+Q", "end the program", {}},
          }};
}

platform::HelpSection messagesSection() {
  return {
      "Messages window",
      "The log of every command: the listing of Generate, the strip lists, the messages.",
      {
          {"Mouse", "drag to select; a double click selects a word, a third click the line", {}},
          {"Ctrl+A, Ctrl+C", "select all, copy the selection", {}},
          {"Ctrl+F",
           "find a text in all the lines; Enter or F3 finds the next place, "
           "Shift+Enter or Shift+F3 the one before",
           {}},
          {"Ctrl+S", "save all the lines to a text file", {}},
          {"Right click", "Copy, Select All, Find, Save messages..., Clear", {}},
      }};
}

}  // namespace

platform::HelpDocument helpDocument() {
  // The sections stand in the document in the order listed here, with the Flexagon window's
  // section, built elsewhere, at the end.
  return {"Quorvane help",
          {mapsSection(), stripsSection(), mainWindowSection(), messagesSection(),
           flexagonHelpSection()}};
}

void showHelp() {
  platform::Application& app = platform::application();
  // The document is built only when a display is installed; without one the call does nothing.
  if (app.helpDisplay) app.helpDisplay(helpDocument());
}

void showAbout() {
  platform::Application& app = platform::application();
  // Starting from a std::string makes each + join text, even where the parts are plain character
  // arrays.
  const std::string text =
      std::string("Quorvane\nVersion ") + quorvaneVersion + "\n" + quorvaneCredit;
  if (app.aboutDisplay) app.aboutDisplay("About Quorvane", text);
}

#pragma once
#include "platform/button.h"
#include "platform/checkbox.h"
#include "platform/edit.h"
#include "platform/fontdialog.h"
#include "platform/form.h"
#include "platform/radiogroup.h"
#include "viewer/viewstate.h"

// The items of the radio groups, by their index (Show's are the viewer's).
enum StripsItem : int { stripsOneThird = 0, stripsComplete = 1 };
enum ListItem : int { listScreen = 0, listFile = 1, listBoth = 2, listNone = 3 };

// The Parameters window: every setting of the program, which the shell reads
// when a command runs and passes on as values. The shell connects its
// buttons and fields to the commands and their validation.
class Tfparameters : public platform::Form {
 public:
  Tfparameters();

  // In tab order.
  platform::Edit tomax{"tomax", "Last order", "10", {8, 24, 121, 21}};
  platform::Edit tnumber{"tnumber", "Number to view", "25", {200, 104, 121, 21}};
  platform::CheckBox sfaces{"sfaces", "Show face numbers", false, {200, 176, 129, 17}};
  platform::CheckBox snorm{"snorm", "Normalize strips", false, {200, 200, 97, 17}};
  platform::RadioGroup sview{
      "sview", "Show", {"Maps", "Strips", "Strip lists"}, showMaps, {8, 96, 185, 89}};
  platform::RadioGroup scomplete{
      "scomplete", "Strips", {"1/3", "Complete"}, stripsOneThird, {8, 192, 185, 65}};
  platform::RadioGroup sshow{
      "sshow", "List", {"Screen", "File", "Both", "None"}, listNone, {8, 264, 185, 113}};
  platform::Edit tfile{"tfile", "Output file", "quorvane.out", {200, 24, 121, 21}};
  platform::Edit torder{"torder", "Order to view", "10", {200, 64, 121, 21}};
  platform::Edit tview{"tview", "First in order to view", "1", {200, 144, 121, 21}};
  platform::Button Button1{"Button1", "View", {8, 392, 123, 25}};
  platform::Button bgenerate{"bgenerate", "Generate", {8, 56, 75, 25}};
  platform::CheckBox scenter{"scenter", "Draw center lines", false, {200, 224, 113, 17}};
  platform::CheckBox sthin{"sthin", "Thin strip lines", false, {200, 248, 97, 17}};
  platform::Button bfont{"bfont", "Font", {200, 392, 75, 25}};
  platform::CheckBox sback{"sback", "Show back side", false, {200, 272, 97, 17}};
  platform::CheckBox sbacknumbers{"sbacknumbers", "Show back numbers", true, {200, 296, 121, 17}};
  platform::CheckBox sshowlines{"sshowlines", "Show lines", true, {200, 320, 97, 17}};
  platform::CheckBox snodes{"snodes", "Show nodes", true, {200, 344, 97, 17}};
  platform::CheckBox sabort{"sabort", "Abort at limit", true, {200, 368, 97, 17}};

  // The face-number font.
  platform::FontDialog FontDialog1;
};

extern Tfparameters* fparameters;

// Reads a number field with the platform's conversion; a text that is not an
// integer throws the conversion error with the field's label.
int fieldValue(const platform::Edit& field);
void setFieldValue(platform::Edit& field, int value);

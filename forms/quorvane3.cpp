/*
 * Builds the Parameters window and converts its number fields to and from integers. The controls
 * get their captions, defaults and places where the class declares them; the constructor adds them
 * to the form and gives them their hints. Reading a field can throw, so a caller has to expect a
 * conversion error.
 */
#include "forms/quorvane3.h"

#include "forms/windowsizes.h"
#include "platform/convert.h"

Tfparameters* fparameters = nullptr;

namespace {

// The font the dialog starts with, before the user has chosen one.
platform::Font defaultFaceFont() {
  platform::Font font;
  font.name = "MS Sans Serif";
  font.color = platform::clBlack;
  font.height = 24;
  return font;
}

}  // namespace

int fieldValue(const platform::Edit& field) {
  try {
    return platform::strToInt(field.text());
  } catch (const platform::EConvertError& e) {
    // Throws the error again with the same message and the field's label added, so that a bad text
    // in tomax is reported under "Last order".
    throw platform::EConvertError(e.what(), field.label());
  }
}

void setFieldValue(platform::Edit& field, int value) { field.setText(platform::intToStr(value)); }

// The list names its element type because its pointers are of several control classes and no
// common type could be deduced. The order of the list is the tab order, so a new control belongs
// at its place in it.
Tfparameters::Tfparameters()
    : Form("fparameters", "Parameters", {1102, 430, 345, 462}),
      FontDialog1("FontDialog1", defaultFaceFont()) {
  font = windowFont();
  // In tab order.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &tomax, &tnumber, &sfaces,       &snorm,      &sview,     &scomplete, &sshow,
           &tfile, &torder,  &tview,        &Button1,    &bgenerate, &scenter,   &sthin,
           &bfont, &sback,   &sbacknumbers, &sshowlines, &snodes,    &sabort}) {
    addControl(*c);
  }
  // The ranges in these hints are plain text. A limit changed in the validation has to be changed
  // here as well.
  tomax.hint = "Generate finds every map from order 3 up to this order (3 to 21)";
  tnumber.hint =
      "How many maps the main window shows at once (1 to 400; at most 4 with face numbers)";
  sfaces.hint = "Write the face numbers on the maps and strips";
  snorm.hint = "Turn each strip into its normal form (Backspace on the main window)";
  sview.hint =
      "Draw the maps as walks, draw their strips, or list the strips in the Messages window";
  scomplete.hint = "Draw one third of each strip, or the whole strip";
  sshow.hint =
      "Where Generate lists the maps: the Messages window, the output file, both or neither";
  tfile.hint = "The text file Generate writes the list to";
  torder.hint = "The order whose maps are shown (3 to Last order)";
  tview.hint = "The number within the order of the first map shown";
  Button1.hint = "Show the chosen maps on the main window";
  bgenerate.hint = "Find every map up to Last order";
  scenter.hint = "Draw a silver line through the centres of a strip's triangles";
  sthin.hint = "Draw strips with lines 1 pixel wide instead of 3";
  bfont.hint = "Choose the font of the face numbers";
  sback.hint = "Show the strips from the back";
  sbacknumbers.hint = "Write the face on the other side small and blue under each face number";
  sshowlines.hint = "Draw the edges of the strips' triangles";
  snodes.hint = "Mark with white circles the points where a walk turns back by 120 degrees";
  sabort.hint = "Stop Generate when the table of maps is full; off, it goes on counting";
}

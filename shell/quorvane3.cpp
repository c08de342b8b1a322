/*
 * Builds the Parameters window, whose fields are the input that viewMaps reads when it runs.
 * Leaving a number field corrects it at once, while the buttons start generating, viewing or
 * choosing a font. The numbers live only as text in the fields, so each reader goes through
 * fieldValue and meets a conversion error when the text is no number.
 */
#include "shell/quorvane3.h"

#include "catalogue/catalogue.h"
#include "catalogue/generation.h"
#include "platform/convert.h"
#include "shell/windowsizes.h"
#include "viewer/viewmaps.h"

Tfparameters* fparameters = nullptr;

namespace {

platform::Font defaultFaceFont() {
  platform::Font font;
  font.name = "MS Sans Serif";
  font.color = platform::clBlack;
  font.height = 24;
  return font;
}

// A number field left outside its range takes the bound; a value inside is
// left as typed (07 stays 07).
void clampField(platform::Edit& field, int low, int high) {
  const int value = fieldValue(field);
  if (value > high) {
    setFieldValue(field, high);
  } else if (value < low) {
    setFieldValue(field, low);
  }
}

}  // namespace

int fieldValue(const platform::Edit& field) { return platform::strToInt(field.text()); }

void setFieldValue(platform::Edit& field, int value) { field.setText(platform::intToStr(value)); }

Tfparameters::Tfparameters()
    : Form("fparameters", "Parameters", {1102, 430, 345, 462}),
      FontDialog1("FontDialog1", defaultFaceFont()) {
  font = windowFont();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &tomax, &tnumber, &sfaces, &snorm, &sview, &scomplete, &sshow, &tfile, &torder, &tview,
           &Button1, &bgenerate, &scenter, &sthin, &bfont, &sback, &sbacknumbers, &sshowlines,
           &snodes, &sabort}) {
    addControl(*c);
  }
  Button1.onClick = [this] { Button1Click(); };
  bgenerate.onClick = [this] { bgenerateClick(); };
  bfont.onClick = [this] { bfontClick(); };
  tomax.onExit = [this] { tomaxExit(); };
  torder.onExit = [this] { torderExit(); };
  tnumber.onExit = [this] { tnumberExit(); };
  tview.onExit = [this] { tviewExit(); };
}

void Tfparameters::Button1Click() { viewMaps(); }

void Tfparameters::bgenerateClick() { generateMaps(); }

// The chosen font is used from the next drawing on; nothing is redrawn here.
void Tfparameters::bfontClick() { FontDialog1.execute(); }

void Tfparameters::tomaxExit() { clampField(tomax, firstOrder, maxOrder); }

void Tfparameters::torderExit() {
  // The upper bound is what tomax holds now, not maxOrder: with 8 there, 10 becomes 8. Lowering
  // tomax later does not correct torder, so viewMaps still has to check that the order has maps.
  const int value = fieldValue(torder);
  const int last = fieldValue(tomax);
  if (value > last) {
    setFieldValue(torder, last);
  } else if (value < firstOrder) {
    setFieldValue(torder, firstOrder);
  }
}

// 450 becomes 400 and 0 becomes 1. viewMaps may lower the value further to suit the order.
void Tfparameters::tnumberExit() { clampField(tnumber, 1, 400); }

void Tfparameters::tviewExit() {
  // No upper bound is applied here, since it depends on the order viewed; viewMaps applies it.
  if (fieldValue(tview) < 1) setFieldValue(tview, 1);
}

#include "forms/quorvane3.h"

#include "forms/windowsizes.h"
#include "platform/convert.h"

Tfparameters* fparameters = nullptr;

namespace {

platform::Font defaultFaceFont() {
  platform::Font font;
  font.name = "MS Sans Serif";
  font.color = platform::clBlack;
  font.height = 24;
  return font;
}

}  // namespace

int fieldValue(const platform::Edit& field) { return platform::strToInt(field.text()); }

void setFieldValue(platform::Edit& field, int value) { field.setText(platform::intToStr(value)); }

Tfparameters::Tfparameters()
    : Form("fparameters", "Parameters", {1102, 430, 345, 462}),
      FontDialog1("FontDialog1", defaultFaceFont()) {
  font = windowFont();
  // In tab order.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &tomax, &tnumber, &sfaces, &snorm, &sview, &scomplete, &sshow, &tfile, &torder, &tview,
           &Button1, &bgenerate, &scenter, &sthin, &bfont, &sback, &sbacknumbers, &sshowlines,
           &snodes, &sabort}) {
    addControl(*c);
  }
}

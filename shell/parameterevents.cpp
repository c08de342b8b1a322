#include "shell/parameterevents.h"

#include "platform/keys.h"
#include "shell/generatecommand.h"
#include "shell/help.h"
#include "shell/viewcommand.h"

namespace {

// A number field left outside its range takes the bound; a value inside is
// left as typed (07 stays 07). A text that is not a number throws, and the
// error box names it.
void clampField(platform::Edit& field, int low, int high) {
  const int value = fieldValue(field);
  if (value > high) {
    setFieldValue(field, high);
  } else if (value < low) {
    setFieldValue(field, low);
  }
}

void Button1Click() { viewMaps(); }

void bgenerateClick() { generateCommand(); }

// The chosen font is used from the next drawing on; nothing is redrawn here.
void bfontClick() { fparameters->FontDialog1.execute(); }

void tomaxExit() { clampField(fparameters->tomax, firstOrder, maxOrder); }

void torderExit() {
  const int value = fieldValue(fparameters->torder);
  const int last = fieldValue(fparameters->tomax);
  if (value > last) {
    setFieldValue(fparameters->torder, last);
  } else if (value < firstOrder) {
    setFieldValue(fparameters->torder, firstOrder);
  }
}

void tnumberExit() { clampField(fparameters->tnumber, 1, 400); }

void tviewExit() {
  if (fieldValue(fparameters->tview) < 1) setFieldValue(fparameters->tview, 1);
}

void FormKeyDown(int& key, platform::ShiftState) {
  if (key == platform::vkF1) showHelp();
}

}  // namespace

void connectParameters(Tfparameters& form) {
  form.Button1.onClick = Button1Click;
  form.bgenerate.onClick = bgenerateClick;
  form.bfont.onClick = bfontClick;
  form.tomax.onExit = tomaxExit;
  form.torder.onExit = torderExit;
  form.tnumber.onExit = tnumberExit;
  form.tview.onExit = tviewExit;
  form.onKeyDown = FormKeyDown;
}

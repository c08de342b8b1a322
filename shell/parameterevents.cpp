#include "shell/parameterevents.h"

#include <string>

#include "platform/keys.h"
#include "shell/generatecommand.h"
#include "shell/help.h"
#include "shell/program.h"
#include "shell/statusline.h"
#include "shell/viewcommand.h"

namespace {

// A number field left outside its range takes the bound; a value inside is
// left as typed (07 stays 07). A text that is not a number throws, and the
// error box names it.
void clampField(platform::Edit& field, int low, int high, const std::string& why) {
  const int value = fieldValue(field);
  if (value > high) {
    clampFieldTo(field, high, why);
  } else if (value < low) {
    clampFieldTo(field, low, why);
  }
}

std::string rangeText(int low, int high) {
  return "it runs from " + std::to_string(low) + " to " + std::to_string(high);
}

// A click that changes how the maps are drawn redraws the view shown, if one is.
void redrawShownView() {
  if (programState().catalogue.ready && programState().drawn) viewMaps();
}

void Button1Click() { viewMaps(); }

void bgenerateClick() { generateCommand(); }

// The chosen font is used from the next drawing on; nothing is redrawn here.
void bfontClick() { fparameters->FontDialog1.execute(); }

void tomaxExit() {
  clampField(fparameters->tomax, firstOrder, maxOrder, rangeText(firstOrder, maxOrder));
}

void torderExit() {
  const int value = fieldValue(fparameters->torder);
  const int last = fieldValue(fparameters->tomax);
  if (value > last) {
    clampFieldTo(fparameters->torder, last, "Last order is " + std::to_string(last));
  } else if (value < firstOrder) {
    clampFieldTo(fparameters->torder, firstOrder, "orders start at " + std::to_string(firstOrder));
  }
}

void tnumberExit() { clampField(fparameters->tnumber, 1, 400, rangeText(1, 400)); }

void tviewExit() {
  if (fieldValue(fparameters->tview) < 1) {
    clampFieldTo(fparameters->tview, 1, "maps are counted from 1");
  }
}

// Enter in the window (a field does not keep it) does what View does.
void FormKeyDown(int& key, platform::ShiftState) {
  if (key == platform::vkF1) {
    showHelp();
  } else if (key == platform::vkReturn) {
    viewMaps();
  }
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
  for (platform::CheckBox* box : {&form.sfaces, &form.snorm, &form.scenter, &form.sthin,
                                  &form.sback, &form.sbacknumbers, &form.sshowlines,
                                  &form.snodes}) {
    box->onClick = redrawShownView;
  }
  form.sview.onClick = redrawShownView;
  form.scomplete.onClick = redrawShownView;
}

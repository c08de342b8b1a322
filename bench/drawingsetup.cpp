#include "drawingsetup.h"

#include "benchsetup.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"

void prepareView(View view) {
  setUpForms();
  static bool generated = false;
  if (!generated) {
    generateTo(12, true);
    generated = true;
  }
  fmain->canvas1.resized(canvasWidth, canvasHeight);
  fparameters->torder.setText("12");
  fparameters->tview.setText("1");
  fparameters->tnumber.setText("400");
  fparameters->sfaces.setChecked(false);
  fparameters->snodes.setChecked(true);
  fparameters->sthin.setChecked(false);
  if (view == View::maps) {
    fparameters->sview.setItemIndex(0);
  } else {
    fparameters->sview.setItemIndex(1);
    fparameters->scomplete.setItemIndex(1);
    fparameters->scenter.setChecked(true);
    fparameters->sshowlines.setChecked(true);
  }
}

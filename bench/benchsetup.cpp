#include "benchsetup.h"

#include <string>

#include "catalogue/generation.h"
#include "forms/quorvane3.h"
#include "shell/program.h"
#include "support/straightgeneration.h"

void setUpForms() {
  if (fparameters == nullptr) createForms();
}

void resetForms() {
  destroyForms();
  createForms();
}

void generateTo(int lastOrder, bool abortAtLimit, bool straightforward, int list,
                const std::string& file) {
  fparameters->tomax.setText(std::to_string(lastOrder));
  fparameters->sshow.setItemIndex(list);
  fparameters->tfile.setText(file);
  fparameters->sabort.setChecked(abortAtLimit);
  if (straightforward) {
    generateMapsStraightforward();
  } else {
    generateMaps();
  }
}

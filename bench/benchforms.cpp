/*
 * Destroys the forms before creating them, so nothing shown earlier remains.
 */
#include "benchforms.h"

#include "shell/program.h"

void resetForms() {
  destroyForms();
  createForms();
}

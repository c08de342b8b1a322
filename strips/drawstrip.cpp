#include "strips/drawstrip.h"

#include "catalogue/catalogue.h"
#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "strips/normalisation.h"
#include "strips/paintstrip.h"
#include "strips/stripfaces.h"
#include "strips/striplist.h"

void drawStrip(int index, int left, int right, int top, int bottom) {
  const int strokeWidth = fparameters->sthin.checked() ? 1 : 3;
  // Only catalogue slots hold maps; the viewer never passes anything else.
  if (index < 1 || index > lastSlot) return;
  const int n = orderOfIndex(index);

  StripFaces s;
  if (!buildStripFaces(mapTable[index], n, s)) {
    logLine("Face pair not found!");
    return;
  }
  if (fparameters->snorm.checked()) normaliseStrip(s, n);
  if (fparameters->sview.itemIndex() == showStripLists) {
    listStrip(index, n, s);
    return;
  }
  paintStrip(index, n, s, strokeWidth, left, right, top, bottom);
}

#include "viewer/viewmaps.h"

#include "catalogue/catalogue.h"
#include "shell/messagelog.h"

int gridSide = 0;
int cellWidth = 0;
int cellHeight = 0;
int cellMargin = 0;
int firstViewIndex = 0;

void viewMaps() {
  if (catalogueReady == 0) {
    logLine("To initialize press Generate.");
    return;
  }
}

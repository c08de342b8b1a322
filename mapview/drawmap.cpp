#include "mapview/drawmap.h"

void drawMap(int, int, int, int, int) {}

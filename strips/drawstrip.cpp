#include "strips/drawstrip.h"

void drawStrip(int, int, int, int, int) {}

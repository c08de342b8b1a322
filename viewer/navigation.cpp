#include "viewer/navigation.h"

void viewKey(char) {}

void selectMapAt(platform::ShiftState, int, int) {}

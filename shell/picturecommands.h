#pragma once
#include "platform/picture.h"

// "Save picture...": asks where, then writes what the main window shows.
void savePicture();
// Writes what the main window shows to a file already chosen. Success and
// failure are each one line in the Messages window.
void savePictureAs(const platform::PictureFile& file);
// "Print...": asks for a printer and prints what the main window shows,
// fitted to the page.
void printPicture();

#pragma once
#include <string>

#include "platform/paintbox.h"
#include "platform/picture.h"

// "Save picture...": asks where, then writes what the main window shows.
void savePicture();
// Writes what the main window shows to a file already chosen. Success and
// failure are each one line in the Messages window.
void savePictureAs(const platform::PictureFile& file);
// The same for any window's paint box, titled with the window's caption.
void savePictureOf(const platform::PaintBox& box, const std::string& caption);
void savePictureOfAs(const platform::PaintBox& box, const std::string& caption,
                     const platform::PictureFile& file);
// "Print...": asks for a printer and prints what the main window shows,
// fitted to the page.
void printPicture();

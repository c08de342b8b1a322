#pragma once
#include <QPrinter>

#include "platform/picture.h"

namespace platform::qt {

// The file dialog of "Save picture...": its types name the format and, for
// PNG, the scale and, for PDF, the paper. A name typed without an extension
// gets the chosen type's. Folder and type are kept for the next time.
bool choosePictureFile(PictureFile& file);

// Prints the picture on a printer set up beforehand, fitted to its page. A
// printer that prints to a file makes a PDF document of its page, written as
// every file of the program is: whole, or not at all.
PrintOutcome printPicture(const Picture& picture, QPrinter& printer, std::string& reason);

// The print dialog of "Print...", then the printing.
PrintOutcome runPrintDialog(const Picture& picture, std::string& reason);

// The paper a user here most likely has: Letter where the locale measures in
// inches, A4 elsewhere.
Paper localPaper();

// Installs every hook of platform::pictureHooks with these dialogs.
void installPictureHooks();

}  // namespace platform::qt

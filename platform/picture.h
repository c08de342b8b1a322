#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/displaylist.h"
#include "platform/paper.h"

namespace platform {

enum class PictureFormat { png, svg, pdf };

// A drawing as it leaves the program, with the caption of the window it was
// drawn in: a page shows it as its title, a file keeps it as its title.
struct Picture {
  const DisplayList* drawing = nullptr;
  std::string title;
};

// Where and how the user wants a picture written.
struct PictureFile {
  std::string name;
  int scale = 1;            // PNG: image pixels per surface pixel
  Paper paper = Paper::a4;  // PDF: the page the picture is fitted to
};

enum class PrintOutcome { printed, cancelled, failed };

// What only the toolkit can do with a picture. The program installs these at
// start, as it installs the font dialog's runner.
struct PictureHooks {
  // Asks the user where to save the picture, starting from the name in the
  // file; false when cancelled.
  std::function<bool(PictureFile&)> chooseFile;
  // Makes the file's bytes and writes them to `fd` as they come, so a large
  // picture is never held whole; false with a reason when it cannot (what was
  // written is then thrown away).
  std::function<bool(const Picture&, PictureFormat, const PictureFile&, int fd,
                     std::string& reason)>
      render;
  // Asks for a printer and prints the picture fitted to the page; a failure
  // gives its reason.
  std::function<PrintOutcome(const Picture&, std::string& reason)> print;
};

PictureHooks& pictureHooks();

// A file name, without extension, that says what a picture shows: its title
// in lower case with every run of other characters made one hyphen, so
// "Order 10: #1 - #25" is "order-10-1-25"; "quorvane" for an empty one.
std::string pictureNameFor(const std::string& title);

// The format a file name's extension asks for, in any case of letters:
// ".png", ".svg" or ".pdf"; none for another name.
std::optional<PictureFormat> pictureFormatOf(const std::string& name);

// Writes bytes to a file for the user through a temporary file renamed into
// place, so the file is whole or, after a failure, as it was. The errno of a
// failure, or 0.
int writeWholeFile(const std::string& name, const std::string& bytes);

// Writes the picture to its file: the whole of it, or, on a failure, nothing
// and the old file untouched. The reason of a failure, or empty.
std::string writePictureFile(const Picture& picture, const PictureFile& file);

}  // namespace platform

#include "templates/templatecommand.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "catalogue/catalogue.h"
#include "catalogue/mapidentity.h"
#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/outputfile.h"
#include "platform/pagesurface.h"
#include "strips/stripfaces.h"
#include "templates/foldingtemplate.h"
#include "templates/templatepages.h"

namespace {

// The map the dialog last named a file after.
int lastNamedIndex = 0;

bool mapInView(int index) { return catalogueReady != 0 && index >= 1 && index <= lastSlot; }

// The side as typed, blanks around it allowed, with a decimal point whatever
// the user's locale; nothing when it is not a number within the dialog's
// range.
std::optional<double> sideOf(const std::string& text, const platform::TemplateDialog& dialog) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  double value = 0;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  if (value < dialog.minSideMm || value > dialog.maxSideMm) return std::nullopt;
  return value;
}

std::optional<platform::PageFormat> formatOf(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string suffix = file.substr(dot + 1);
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (suffix == "pdf") return platform::PageFormat::Pdf;
  if (suffix == "svg") return platform::PageFormat::Svg;
  return std::nullopt;
}

void cannotWrite(const std::string& file, const std::string& reason) {
  logLine("Cannot write the template file \"%s\": %s", file.c_str(), reason.c_str());
}

// Writes the whole file through a temporary one, so that a failure leaves
// what was there before.
bool writeFile(const std::string& file, const std::string& bytes) {
  platform::OutputFile out(file);
  int error = out.error();
  if (error == 0) error = platform::writeAll(out.fd(), bytes.data(), bytes.size());
  if (error == 0) error = out.commit();
  if (error == 0) return true;
  out.abandon();
  cannotWrite(file, std::strerror(error));
  return false;
}

std::string documentOf(const FoldingTemplate& t, platform::PageFormat format) {
  const platform::PageDocumentMaker& maker = platform::pageDocumentMaker();
  if (!maker) throw std::runtime_error("no page output in this program");
  const Paper& paper = t.paper();
  auto document = maker(format, {paper.widthMm, paper.heightMm},
                        "Folding template of hexaflexagon " + t.map.identity);
  drawTemplate(t, *document);
  return document->finish();
}

// A file named after the map, in the folder and of the kind used last.
std::string suggestedFile(const std::string& last, int index) {
  const std::size_t slash = last.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : last.substr(0, slash + 1);
  const char* suffix = formatOf(last) == platform::PageFormat::Svg ? "svg" : "pdf";
  char name[64];
  std::snprintf(name, sizeof name, "hexaflexagon-n%d-%d.%s", orderOfIndex(index),
                numberInOrder(index), suffix);
  return folder + name;
}

}  // namespace

void foldingTemplateCommand(int index) {
  if (!mapInView(index)) {
    logLine("No map in view yet: press Generate, then View.");
    return;
  }
  platform::TemplateDialog& dialog = fmain->TemplateDialog1;
  // Another map gets a name of its own; the same map keeps the name chosen.
  if (index != lastNamedIndex || dialog.choice.file.empty()) {
    dialog.choice.file = suggestedFile(dialog.choice.file, index);
    lastNamedIndex = index;
  }
  if (!dialog.execute()) return;
  writeFoldingTemplate(index, fmain->TemplateDialog1.choice);
}

void writeFoldingTemplate(int index, const platform::TemplateChoice& choice) {
  if (!mapInView(index)) {
    logLine("No map in view yet: press Generate, then View.");
    return;
  }
  const platform::TemplateDialog& dialog = fmain->TemplateDialog1;
  const std::optional<double> side = sideOf(choice.sideMm, dialog);
  if (!side) {
    logLine("The triangle's side must be a number of millimetres from %g to %g, not \"%s\".",
            dialog.minSideMm, dialog.maxSideMm, choice.sideMm.c_str());
    return;
  }
  if (choice.paper < 0 || choice.paper >= paperCount) {
    logLine("There is no paper number %d for the template.", choice.paper);
    return;
  }
  const std::optional<platform::PageFormat> format = formatOf(choice.file);
  if (!format) {
    logLine("The template file \"%s\" must end in .pdf or .svg.", choice.file.c_str());
    return;
  }

  const int n = orderOfIndex(index);
  // A slot past the orders generated last may hold a code of another order.
  StripFaces strip;
  if (!buildStripFaces(mapTable[index], n, strip)) {
    logLine("Face pair not found!");
    return;
  }
  const TemplateMap map{mapIdentity(index), mapTable[index], n, fparameters->snorm.checked()};
  const FoldingTemplate t = makeFoldingTemplate(map, {*side, choice.paper});
  std::string bytes;
  try {
    bytes = documentOf(t, *format);
  } catch (const std::exception& e) {
    cannotWrite(choice.file, e.what());
    return;
  }
  if (!writeFile(choice.file, bytes)) return;
  const int pieces = static_cast<int>(t.pieces.size());
  logLine("Folding template of %s written to %s: %d piece%s on %d sheet%s.", map.identity.c_str(),
          choice.file.c_str(), pieces, pieces == 1 ? "" : "s", t.sheets, t.sheets == 1 ? "" : "s");
}

/*
 * Turns the dialog's typed answers into a folding template file and a one-line report. The
 * overloads lead to the one taking a NamedMap, the index having been checked against the catalogue
 * on the way. There side, bleed, paper and file suffix are checked in that order, and the first
 * bad one ends the command. The template is then laid out and drawn into a string, and the file is
 * written last, from those finished bytes.
 */
#include "templates/templatecommand.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/echotext.h"
#include "platform/outputfile.h"
#include "platform/pagesurface.h"
#include "platform/textformat.h"
#include "strips/stripfaces.h"
#include "templates/foldingtemplate.h"
#include "templates/templatepages.h"

const char* const noMapInView = "No map in view yet: press Generate, then View.";

namespace {

// The side as typed, blanks around it allowed, with a decimal point whatever
// the user's locale; nothing when it is not a number within the range.
std::optional<double> numberOf(const std::string& text) {
  // from_chars skips no leading blanks, so both ends are trimmed here: " 40 " gives first 1 and
  // last 2.
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  double value = 0;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  // For "40mm" the number parses but stop rests on the first m, so the text is refused. from_chars
  // also accepts "inf" and "nan"; a nan would slip through the callers' range tests, as its
  // comparisons are false.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> sideOf(const std::string& text) {
  const std::optional<double> value = numberOf(text);
  if (!value || *value < minTemplateSideMm || *value > maxTemplateSideMm) return std::nullopt;
  return value;
}

// None, or a bleed within the range; an empty text is none.
std::optional<double> bleedOf(const std::string& text) {
  if (text.find_first_not_of(" \t") == std::string::npos) return 0.0;
  const std::optional<double> value = numberOf(text);
  // Zero is let through apart from the range: with limits 1 and 3, both 0 and 2 pass, while 0.5
  // and 4 do not.
  if (!value || (*value != 0 && (*value < minBleedMm || *value > maxBleedMm))) return std::nullopt;
  return value;
}

std::optional<platform::PageFormat> formatOf(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  // A slash after the last dot means the dot belongs to a folder, as in "out.pdf/plan", which has
  // no suffix.
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string suffix = file.substr(dot + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (suffix == "pdf") return platform::PageFormat::Pdf;
  if (suffix == "svg") return platform::PageFormat::Svg;
  return std::nullopt;
}

std::string cannotWrite(const std::string& file, const std::string& reason) {
  return platform::formatText("Cannot write the template file \"%s\": %s",
                              platform::echoText(file).c_str(), reason.c_str());
}

std::string documentOf(const FoldingTemplate& t, platform::PageFormat format) {
  const platform::PageDocumentMaker& maker = platform::pageDocumentMaker();
  // writeFoldingTemplateFile catches this and reports it as a failed writing.
  if (!maker) throw std::runtime_error("no page output in this program");
  const platform::PaperSize& paper = t.paper();
  auto document = maker(format, {paper.widthMm, paper.heightMm},
                        "Folding template of hexaflexagon " + t.map.identity);
  drawTemplate(t, *document);
  return document->finish();
}

}  // namespace

bool templateMapInView(const Catalogue& catalogue, int index) {
  return catalogue.ready && index >= 1 && index <= lastSlot;
}

std::string suggestedTemplateFile(const Catalogue& catalogue, const std::string& last, int index) {
  // The slash stays with the folder, so the name can be appended directly: "out/a.svg" gives
  // "out/".
  const std::size_t slash = last.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : last.substr(0, slash + 1);
  // An unknown or absent suffix yields an empty optional, which compares unequal to Svg, so pdf is
  // the fallback.
  const char* suffix = formatOf(last) == platform::PageFormat::Svg ? "svg" : "pdf";
  char name[64];
  std::snprintf(name, sizeof name, "hexaflexagon-n%d-%d.%s", catalogue.orderOfIndex(index),
                catalogue.numberInOrder(index), suffix);
  return folder + name;
}

std::string writeFoldingTemplate(const Catalogue& catalogue, int index, bool normalise,
                                 const platform::TemplateChoice& choice) {
  return writeFoldingTemplateFile(catalogue, index, normalise, choice).line;
}

TemplateWriting writeFoldingTemplateFile(const Catalogue& catalogue, int index, bool normalise,
                                         const platform::TemplateChoice& choice) {
  if (!templateMapInView(catalogue, index)) return {TemplateWriting::failed, noMapInView};
  return writeFoldingTemplateFile(cataloguedMap(catalogue, index), normalise, choice);
}

TemplateWriting writeFoldingTemplateFile(const NamedMap& named, bool normalise,
                                         const platform::TemplateChoice& choice) {
  using W = TemplateWriting;
  const std::optional<double> side = sideOf(choice.sideMm);
  if (!side) {
    return {W::badChoice,
            platform::formatText(
                "The triangle's side must be a number of millimetres from %g to %g, not \"%s\".",
                minTemplateSideMm, maxTemplateSideMm, platform::echoText(choice.sideMm).c_str())};
  }
  const std::optional<double> bleed = bleedOf(choice.bleedMm);
  if (!bleed) {
    return {W::badChoice,
            platform::formatText(
                "The bleed must be 0 (none) or a number of millimetres from %g to %g, not \"%s\".",
                minBleedMm, maxBleedMm, platform::echoText(choice.bleedMm).c_str())};
  }
  // The paper number later indexes platform::paperSizes, so it must be in range before the
  // template is made.
  if (choice.paper < 0 || choice.paper >= platform::paperCount) {
    return {W::badChoice,
            platform::formatText("There is no paper number %d for the template.", choice.paper)};
  }
  const std::optional<platform::PageFormat> format = formatOf(choice.file);
  if (!format) {
    return {W::badChoice, platform::formatText("The template file \"%s\" must end in .pdf or .svg.",
                                               platform::echoText(choice.file).c_str())};
  }

  // A slot past the orders generated last may hold a code of another order.
  StripFaces strip;
  // Called for its verdict: makeFoldingTemplate below is given the code and order, not this strip.
  if (!buildStripFaces(named.code, named.order, strip)) {
    return {W::failed, "Face pair not found!"};
  }
  const TemplateMap map{mapName(named), named.code, named.order, normalise};
  const FoldingTemplate t = makeFoldingTemplate(map, {*side, choice.paper, *bleed});
  std::string bytes;
  try {
    // Drawing ends before the file is opened for writing, so an exception here leaves an older
    // file untouched.
    bytes = documentOf(t, *format);
  } catch (const std::exception& e) {
    return {W::failed, cannotWrite(choice.file, e.what())};
  }
  // The result is 0 on success, otherwise an error number that strerror puts into words.
  if (const int error = platform::writeWholeFile(choice.file, bytes); error != 0) {
    return {W::failed, cannotWrite(choice.file, std::strerror(error))};
  }
  const int pieces = static_cast<int>(t.pieces.size());
  return {W::written,
          platform::formatText("Folding template of %s written to %s: %d piece%s on %d sheet%s.",
                               map.identity.c_str(), platform::echoText(choice.file).c_str(),
                               pieces, pieces == 1 ? "" : "s", t.sheets, t.sheets == 1 ? "" : "s")};
}

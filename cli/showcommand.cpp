/*
 * Draws one map, as a map or as its strip, into a picture file without opening a window. The
 * options are checked first, since resolving the map may mean scanning a whole order. The drawing
 * is then recorded as a display list on a canvas, and the picture file is written from that list
 * in the format the file's name calls for.
 */
#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/mapargument.h"
#include "platform/picture.h"
#include "platform/qt/headlesspictures.h"
#include "platform/qt/imagecanvas.h"
#include "viewer/viewmaps.h"

const char* const showUsage =
    "usage: quorvane-cli show MAP -o FILE.png|.svg|.pdf [--map|--strip] [--faces]\n"
    "                         [--complete] [--normalise] [--size WIDTHxHEIGHT]\n"
    "                         [--scale 1|2|4] [--paper a4|letter]\n"
    "One map drawn alone as the main window draws it: as a map (the default) or\n"
    "as its strip (--complete for all three thirds), with face numbers when\n"
    "--faces is given. The surface is 1048x742 unless --size says otherwise;\n"
    "a PNG is --scale times that, a PDF is fitted to the paper.\n"
    "MAP is anything Find map takes: #12, 9/8, 624, ...; also a map the table does\n"
    "not hold: a code of order 20 or 21, or 20/K and 21/K (found by scanning the\n"
    "order, which takes a few seconds).\n";

namespace {

struct SurfaceSize {
  int width = 1048;
  int height = 742;
};

SurfaceSize surfaceSizeOf(const std::string& text) {
  // Split at the first 'x': "800x600" gives 800 and 600. In "800x600x2" the height would be
  // "600x2", which cliNumber refuses, as it does an empty side in "800x".
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size is WIDTHxHEIGHT, not \"" + text + "\"");
  return {cliNumber(text.substr(0, x), 16, 16384, "the width"),
          cliNumber(text.substr(x + 1), 16, 16384, "the height")};
}

platform::Paper paperNamed(const std::string& name) {
  if (name == "a4" || name == "A4") return platform::Paper::a4;
  if (name == "letter" || name == "Letter") return platform::Paper::letter;
  throw UsageError("no paper \"" + name + "\": a4 or letter");
}

}  // namespace

int showCommand(const std::vector<std::string>& args) {
  const CliArguments a =
      parseCliArguments(args, {"--map", "--strip", "--faces", "--complete", "--normalise"},
                        {"-o", "--size", "--scale", "--paper"});
  if (a.words.size() != 1) throw UsageError("give one MAP");
  if (a.has("--map") && a.has("--strip")) throw UsageError("give --map or --strip, not both");
  const std::string file = a.value("-o");
  // Covers a missing -o as well as an empty name: a picture has no standard output to fall back
  // on, unlike the results of count or list.
  if (file.empty()) throw UsageError("give the picture's file with -o FILE");
  if (!platform::pictureFormatOf(file)) {
    throw UsageError("the picture's file must end in .png, .svg or .pdf: \"" + file + "\"");
  }
  const SurfaceSize size = a.has("--size") ? surfaceSizeOf(a.value("--size")) : SurfaceSize{};
  const int scale = a.has("--scale") ? cliNumber(a.value("--scale"), 1, 4, "--scale") : 1;
  // cliNumber can check just a range, so 3, the one value within 1 to 4 that isn't offered, is
  // turned away here.
  if (scale == 3) throw UsageError("--scale must be 1, 2 or 4, not 3");
  const platform::Paper paper = paperNamed(a.value("--paper", "a4"));

  Catalogue catalogue;
  const NamedMap map = resolveMap(catalogue, a.words[0]);
  ViewOptions options;
  // With neither switch the map is drawn, so --map merely spells out the default.
  options.show = a.has("--strip") ? showStrips : showMaps;
  options.faceNumbers = a.has("--faces");
  options.completeStrips = a.has("--complete");
  options.normalise = a.has("--normalise");

  platform::qt::startHeadlessPictures();
  platform::qt::ImageCanvas canvas(size.width, size.height);
  // Must be on before the drawing starts, because the file is written from the recorded display
  // list.
  canvas.setRecording(true);
  const DrawingReport report = drawMapAlone(&canvas, map, options, size.width, size.height);
  // A line in the report counts as failure here: the first becomes the error and no file is
  // written.
  if (!report.lines.empty()) throw CliFailure(report.lines.front());
  // The picture points to the canvas's display list and does not own it, so the canvas must live
  // until writePictureFile has returned.
  const platform::Picture picture{&canvas.displayList(), report.caption};
  // An empty reason means the file was written.
  const std::string reason = platform::writePictureFile(picture, {file, scale, paper});
  if (!reason.empty()) throw CliFailure("cannot write \"" + file + "\": " + reason);
  return 0;
}

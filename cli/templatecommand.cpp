/*
 * Writes the folding template of one map to a file and prints a closing line on standard output.
 * The file and paper are checked here before the map is resolved; the side is passed on as text
 * and judged by the template writer. The writer's outcome is then translated into the exceptions
 * that runCli turns into exit statuses.
 */
#include <cstdio>

#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/mapargument.h"
#include "platform/qt/headlesspictures.h"
#include "templates/templatecommand.h"

const char* const templateUsage =
    "usage: quorvane-cli template MAP -o FILE.pdf|.svg [--side MM] [--paper a4|letter]\n"
    "                             [--normalise]\n"
    "The folding template of a map: its complete strip cut into pieces on pages,\n"
    "to print on both sides, cut out and fold, with the folding steps on the\n"
    "first page; an SVG is in millimetres for cutting machines. --side is the\n"
    "triangle's side in millimetres (10 to 150, default 40).\n"
    "MAP is anything Find map takes: #12, 9/8, 624, ...; also a map the table does\n"
    "not hold: a code of order 20 or 21, or 20/K and 21/K (found by scanning the\n"
    "order, which takes a few seconds).\n";

int templateCommand(const std::vector<std::string>& args) {
  const CliArguments a = parseCliArguments(args, {"--normalise"}, {"-o", "--side", "--paper"});
  if (a.words.size() != 1) throw UsageError("give one MAP");
  const std::string file = a.value("-o");
  if (file.empty()) throw UsageError("give the template's file with -o FILE");
  const std::string paperName = a.value("--paper", "a4");
  // 0 stands for A4 and 1 for letter. The second branch below just rejects other names, so A4
  // keeps the 0 set here.
  int paper = 0;
  if (paperName == "letter" || paperName == "Letter") {
    paper = 1;
  } else if (paperName != "a4" && paperName != "A4") {
    throw UsageError("no paper \"" + paperName + "\": a4 or letter");
  }

  Catalogue catalogue;
  const NamedMap map = resolveMap(catalogue, a.words[0]);
  platform::qt::startHeadlessPictures();
  const platform::TemplateChoice choice{a.value("--side", defaultTemplateSideMm), paper, file};
  const TemplateWriting writing = writeFoldingTemplateFile(map, a.has("--normalise"), choice);
  // A bad choice is the user's usage and ends with status 2, though it is noticed after the map
  // was resolved; a failure to write ends with status 1.
  if (writing.outcome == TemplateWriting::badChoice) throw UsageError(writing.line);
  if (writing.outcome == TemplateWriting::failed) throw CliFailure(writing.line);
  // Free for this message, since the template itself goes to the file of -o.
  std::printf("%s\n", writing.line.c_str());
  return 0;
}

/*
 * Searches the catalogue for the text given and writes one line per match. The matches go to the
 * chosen output, while the reason for finding nothing and any further notes go to standard error,
 * so a program reading the output meets matches alone.
 */
#include <cstdio>

#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/clioutput.h"
#include "viewer/findondemand.h"

const char* const findUsage =
    "usage: quorvane-cli find TEXT [-o FILE]\n"
    "The maps Find map finds for TEXT, one per line as \"#INDEX (n=ORDER #NUMBER): OCTAL\"\n"
    "(followed by the reading that found it when TEXT can be read more than one way),\n"
    "the one it would show first; a map beyond the table as \"OCTAL (n=ORDER)\", or\n"
    "\"OCTAL (n=ORDER #NUMBER)\" when TEXT gave its number:\n"
    "  #12                a catalogue index\n"
    "  9/8                map 8 of order 9 (21/5: order 21 is scanned for it)\n"
    "  624, 624o          a code in octal, in any of its readings\n"
    "  110010100          a code's bits, in any reading\n"
    "  11101 [FRONT BACK] strip digits, read from any triangle, either way, either\n"
    "                     side, optionally with the face numbers\n"
    "Several words are joined with blanks, so the face numbers need no quotes.\n"
    "Nothing found: the reason on standard error, exit status 1.\n";

int findCommand(const std::vector<std::string>& args) {
  const CliArguments a = parseCliArguments(args, {}, {"-o"});
  if (a.words.empty()) throw UsageError("give the TEXT to find");
  std::string text;
  // The first word gets no blank before it: "11101", "1", "2" become "11101 1 2".
  for (const std::string& word : a.words) text += (text.empty() ? "" : " ") + word;
  // Opened ahead of the search, so a file that can't be opened is reported before a search that
  // may have to scan a whole order.
  CliOutput out(a.value("-o"));
  Catalogue catalogue;
  const MapFinding finding = findNamedMapOnDemand(catalogue, text);
  if (!finding.found()) {
    throw CliFailure(finding.lines.empty() ? "Not found: " + text : finding.lines.back());
  }
  for (const std::string& line : finding.matchLines) out.write(line + "\n");
  out.finish();
  // Notes wait until finish() has succeeded; if the output fails, that failure is the one thing
  // reported.
  for (const std::string& note : finding.linesAfter) std::fprintf(stderr, "%s\n", note.c_str());
  return 0;
}

/*
 * Picks the subcommand named by the first argument from a table, runs it on the remaining
 * arguments and makes the exit status. Subcommands return a status when they get through and throw
 * when they don't; runCli catches what they throw and turns it into one line on standard error
 * with status 1 or 2. Help is answered before a subcommand runs, so it works however wrong the
 * other arguments are.
 */
#include "cli/clicommands.h"

#include <cstdio>
#include <exception>
#include <new>

#include "cli/cliarguments.h"

namespace {

const CliSubcommand subcommands[] = {
    {"count", countUsage, countCommand},          {"list", listUsage, listCommand},
    {"find", findUsage, findCommand},             {"show", showUsage, showCommand},
    {"template", templateUsage, templateCommand}, {"flex", flexUsage, flexCommand},
};

const char* const programUsage =
    "usage: quorvane-cli COMMAND [ARGUMENTS]\n"
    "The hexaflexagon maps of orders 3 to 21 from a shell.\n"
    "\n"
    "commands:\n"
    "  count [FIRST] LAST   the number of maps of every order\n"
    "  list ORDER|FIRST-LAST [--format text|csv|jsonl] [--normalise] [-o FILE]\n"
    "                       one record per map\n"
    "  find TEXT            the maps Find map finds, one per line\n"
    "  show MAP -o FILE     one map drawn, as PNG, SVG or PDF\n"
    "  template MAP -o FILE a folding template, as PDF or SVG\n"
    "  flex MAP [--traverse|--states|--do SEQUENCE]\n"
    "                       the map folded and flexed\n"
    "\n"
    "MAP is anything Find map takes: #12, 9/8, 624 (octal), 110010100 (bits),\n"
    "strip digits with or without face numbers.\n"
    "'quorvane-cli COMMAND --help' tells more. Exit status: 0 done, 1 nothing\n"
    "found or a failure, 2 bad usage.\n";

// Looks at the raw arguments, before any option is parsed, so "-o --help" asks for help too and
// doesn't name a file. After "--" the words belong to the subcommand, and a "--help" there is an
// ordinary word.
bool asksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

void printError(const char* command, const std::string& message) {
  // Standard output is buffered and standard error is not: without the flush, an error could
  // appear ahead of results printed before it when both go to the same terminal or file.
  std::fflush(stdout);
  std::fprintf(stderr, "quorvane-cli%s%s: %s\n", command[0] != '\0' ? " " : "", command,
               message.c_str());
}

}  // namespace

int runCli(const std::vector<std::string>& args) {
  if (args.empty()) {
    printError("", "give a command: count, list, find, show, template or flex (see --help)");
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::fputs(programUsage, stdout);
    return 0;
  }
  for (const CliSubcommand& command : subcommands) {
    if (args[0] != command.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (asksForHelp(rest)) {
      std::fputs(command.usage, stdout);
      return 0;
    }
    try {
      return command.run(rest);
    } catch (const UsageError& e) {
      printError(command.name, std::string(e.what()) + " (see --help)");
      return 2;
    } catch (const CliFailure& e) {
      printError(command.name, e.what());
      return 1;
    } catch (const std::bad_alloc&) {
      printError(command.name, "not memory enough");
      return 1;
    } catch (const std::exception& e) {
      printError(command.name, e.what());
      return 1;
    }
  }
  printError("", "unknown command \"" + args[0] + "\" (see --help)");
  return 2;
}

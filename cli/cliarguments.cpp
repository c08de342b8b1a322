/*
 * Sorts a subcommand's arguments into plain words, switches and options with values, by looking
 * names up in the two sets the subcommand passes in, and turns text into integers held to a range.
 * Both functions report bad input by throwing UsageError, which runCli turns into one line and
 * status 2, so callers need no error checks of their own.
 */
#include "cli/cliarguments.h"

#include <charconv>

CliArguments parseCliArguments(const std::vector<std::string>& args,
                               const std::set<std::string>& switches,
                               const std::set<std::string>& valued) {
  CliArguments parsed;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone dash, or a dash before a digit ("-5"), is a word: no option
    // starts so.
    const bool looksLikeOption =
        options && arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
    if (!looksLikeOption) {
      parsed.words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options = false;
      continue;
    }
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    // Just a double-dash argument is split, at its first '=': "--do=a=b" gives the value "a=b",
    // while "-o=x" is looked up whole as a name.
    if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      hasValue = true;
    }
    if (switches.count(name) > 0) {
      if (hasValue) throw UsageError("option " + name + " takes no value");
      parsed.switches.insert(name);
    } else if (valued.count(name) > 0) {
      if (!hasValue) {
        if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
        // The next argument is taken whatever it looks like, even with a leading dash; moving i on
        // keeps the loop from reading it again.
        value = args[++i];
      }
      // An option given twice keeps its last value.
      parsed.values[name] = value;
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  return parsed;
}

int cliNumber(const std::string& text, int first, int last, const std::string& what) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign. For "12x" it stops at the 'x', short of
  // end, and a number too large for int sets error.
  if (text.empty() || error != std::errc() || stop != end) {
    throw UsageError(what + " must be a whole number, not \"" + text + "\"");
  }
  if (value < first || value > last) {
    throw UsageError(what + " must be from " + std::to_string(first) + " to " +
                     std::to_string(last) + ", not " + text);
  }
  return value;
}

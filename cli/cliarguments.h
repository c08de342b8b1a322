#pragma once
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// What a subcommand was given: its words in order, the options that take a
// value, and the switches.
struct CliArguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> values;
  std::set<std::string> switches;

  bool has(const std::string& option) const {
    return switches.count(option) > 0 || values.count(option) > 0;
  }
  std::string value(const std::string& option, const std::string& otherwise = "") const {
    const auto at = values.find(option);
    return at == values.end() ? otherwise : at->second;
  }
};

// Bad usage: the program says it in one line and ends with status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failure the user can mend (a file that cannot be written, a map that
// cannot be folded): one line, status 1.
struct CliFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a subcommand's arguments. Options take "--name VALUE" or
// "--name=VALUE" (and "-o FILE"); "--" ends the options, so a word may start
// with a dash. An option the subcommand does not know is a UsageError.
CliArguments parseCliArguments(const std::vector<std::string>& args,
                               const std::set<std::string>& switches,
                               const std::set<std::string>& valued);

// A whole number within first..last, or a UsageError naming `what`.
int cliNumber(const std::string& text, int first, int last, const std::string& what);

#pragma once
#include <string>
#include <vector>

// The subcommands of quorvane-cli. Each takes the words after its name,
// writes its results to standard output (or the file of -o) and returns the
// exit status: 0 done, 1 nothing found or a failure (one line on standard
// error), 2 bad usage.
struct CliSubcommand {
  const char* name;
  const char* usage;  // the whole --help text
  int (*run)(const std::vector<std::string>& args);
};

int countCommand(const std::vector<std::string>& args);
int listCommand(const std::vector<std::string>& args);
int findCommand(const std::vector<std::string>& args);
int showCommand(const std::vector<std::string>& args);
int templateCommand(const std::vector<std::string>& args);
int flexCommand(const std::vector<std::string>& args);

extern const char* const countUsage;
extern const char* const listUsage;
extern const char* const findUsage;
extern const char* const showUsage;
extern const char* const templateUsage;
extern const char* const flexUsage;

// Runs the command line: the subcommand named first, --help, errors as one
// line on standard error. Returns the exit status.
int runCli(const std::vector<std::string>& args);

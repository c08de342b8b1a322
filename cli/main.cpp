#include <csignal>
#include <string>
#include <vector>

#include "cli/clicommands.h"

// A reader of the output that goes away (`| head`) ends the program as it
// ends cat: quietly, by SIGPIPE. A file size limit, though, is a failure to
// write like any other: one line, and the old file kept.
int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  return runCli(std::vector<std::string>(argv + 1, argv + argc));
}

#include <string>
#include <vector>

#include "cli/clicommands.h"

// A reader of the output that goes away (`| head`) ends the program as it
// ends cat: quietly, by SIGPIPE.
int main(int argc, char** argv) {
  return runCli(std::vector<std::string>(argv + 1, argv + argc));
}

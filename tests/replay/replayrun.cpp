#include "replayrun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/files.h"

namespace {

std::string substitute(std::string text, const std::string& folder) {
  for (std::size_t at = text.find("@OUT@"); at != std::string::npos;
       at = text.find("@OUT@", at + folder.size())) {
    text.replace(at, 5, folder);
  }
  return text;
}

}  // namespace

std::string fixture(const std::string& name, const std::string& folder) {
  return substitute(readFile(std::string(QUORVANE_FIXTURES) + "/" + name), folder);
}

ReplayRun runReplay(const std::string& script) {
  ReplayRun run;
  std::string folder = std::string(::testing::TempDir()) + "quorvane-replay-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return run;
  run.folder = folder;
  { std::ofstream(folder + "/script") << substitute(script, folder); }
  const std::string command = std::string(QUORVANE_REPLAY) + " " + folder + "/script >" + folder +
                              "/out 2>" + folder + "/err";
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(folder + "/out");
  run.err = readFile(folder + "/err");
  return run;
}

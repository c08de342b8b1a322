#pragma once
#include <string>

#include "support/files.h"

// Runs quorvane-replay on a script text in its own folder and keeps what it printed.
struct ReplayRun {
  std::string folder;  // where the script ran; @OUT@ in scripts stands for it
  int status = -1;
  std::string out;
  std::string err;
};

ReplayRun runReplay(const std::string& script);
// The text of a fixture with @OUT@ replaced.
std::string fixture(const std::string& name, const std::string& folder);

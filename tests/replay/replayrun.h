#pragma once
#include <sys/types.h>

#include <string>

#include "support/files.h"

// Runs quorvane-replay on a script text in its own folder and keeps what it printed.
struct ReplayRun {
  std::string folder;  // where the script ran; @OUT@ in scripts stands for it
  int status = -1;     // 128 and up when killed, as the shell reports it
  std::string out;
  std::string err;
};

ReplayRun runReplay(const std::string& script);
// A new empty folder for replay runs.
std::string replayFolder();
// Runs a script in folder, as files named NAME.script, NAME.out and NAME.err.
// shellSetup (shell commands such as `ulimit`) comes first; a run still going
// after timeoutSeconds is killed.
ReplayRun runReplayIn(const std::string& folder, const std::string& script,
                      const std::string& name = "script", const std::string& shellSetup = "",
                      int timeoutSeconds = 0);
// Starts the same without waiting; the process id is the replay program's own.
pid_t startReplay(const std::string& folder, const std::string& script, const std::string& name);
// Waits for a started run and collects what it printed.
ReplayRun finishReplay(pid_t pid, const std::string& folder, const std::string& name);
// The text of a fixture with @OUT@ replaced.
std::string fixture(const std::string& name, const std::string& folder);

/*
 * Turns a script text into a finished run of the replay program: the script is written to a file
 * with @OUT@ filled in, a shell runs the program with its output sent to files, and the files are
 * read back into a ReplayRun. runReplay and runReplayIn wait for the end, while startReplay
 * returns at once and needs a later finishReplay with the same folder and name.
 */
#include "replayrun.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/files.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern char** environ;

namespace {

std::string substitute(std::string text, const std::string& folder) {
  // The search goes on behind the folder just put in, so a folder name that held the mark itself
  // could not make this loop forever. The 5 is the length of "@OUT@".
  for (std::size_t at = text.find("@OUT@"); at != std::string::npos;
       at = text.find("@OUT@", at + folder.size())) {
    text.replace(at, 5, folder);
  }
  return text;
}

// The shell command that runs the script NAME.script in folder.
std::string command(const std::string& folder, const std::string& script, const std::string& name) {
  { std::ofstream(folder + "/" + name + ".script") << substitute(script, folder); }
  // The stream above was a temporary and is closed by now, so the program will find the whole
  // script on disk.
  const std::string files = folder + "/" + name;
  return std::string(QUORVANE_REPLAY) + " " + files + ".script >" + files + ".out 2>" + files +
         ".err";
}

// A process ended by a signal gives -1. When a shell waited for the killed command, the shell
// itself exits with 128 plus the signal, 137 for SIGKILL, and that number comes through as it is.
int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

ReplayRun collect(const std::string& folder, const std::string& name, int status) {
  ReplayRun run;
  run.folder = folder;
  run.status = status;
  run.out = readFile(folder + "/" + name + ".out");
  run.err = readFile(folder + "/" + name + ".err");
  return run;
}

}  // namespace

std::string fixture(const std::string& name, const std::string& folder) {
  return substitute(readFile(std::string(QUORVANE_FIXTURES) + "/" + name), folder);
}

std::string replayFolder() {
  // mkdtemp overwrites the six X's in place, so the string must be writable and keep its length.
  std::string folder = std::string(::testing::TempDir()) + "quorvane-replay-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return "";
  return folder;
}

ReplayRun runReplay(const std::string& script) {
  const std::string folder = replayFolder();
  // The status of a default ReplayRun is -1, so a test that expects 0 fails when no folder could
  // be made.
  if (folder.empty()) return ReplayRun();
  return runReplayIn(folder, script);
}

ReplayRun runReplayIn(const std::string& folder, const std::string& script, const std::string& name,
                      const std::string& shellSetup, int timeoutSeconds) {
  std::string run = command(folder, script, name);
  if (timeoutSeconds > 0) run = "timeout -s KILL " + std::to_string(timeoutSeconds) + " " + run;
  // The setup is a line of the same shell, so a limit set there also holds for the program started
  // after it.
  return collect(folder, name, exitStatus(std::system((shellSetup + "\n" + run).c_str())));
}

pid_t startReplay(const std::string& folder, const std::string& script, const std::string& name) {
  // exec lets the program take the shell's place and keep its process id, so a signal sent to that
  // id reaches the program and not a shell around it.
  const std::string run = "exec " + command(folder, script, name);
  const char* const argv[] = {"/bin/sh", "-c", run.c_str(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return -1;
  return pid;
}

ReplayRun finishReplay(pid_t pid, const std::string& folder, const std::string& name) {
  int status = 0;
  // For waitpid, 0 and -1 would mean other children, so a failed start is sorted out before the
  // call. A process can be waited for once, and so finished once.
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return collect(folder, name, -1);
  return collect(folder, name, exitStatus(status));
}

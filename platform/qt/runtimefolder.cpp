/*
 * Names a folder under /tmp after the user id and exports its path; an existing path is taken only
 * when its owner is this user.
 */
#include "platform/qt/runtimefolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform::qt {

void providePrivateRuntimeDir() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string dir = "/tmp/quorvane-runtime-" + std::to_string(getuid());
  if (mkdir(dir.c_str(), 0700) != 0) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0 || info.st_uid != getuid()) return;
  }
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace platform::qt

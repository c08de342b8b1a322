#include "platform/outputfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// The names of the system's own files: /dev/stdout and the like stand for a
// file the program may already have open, which is to be written, not replaced.
bool systemName(const std::string& name) {
  return name.rfind("/dev/", 0) == 0 || name.rfind("/proc/", 0) == 0;
}

// The mode creation takes away, read without changing it: setting it to read
// it would race with any thread creating a file meanwhile.
mode_t creationMask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
}

// A long name is cut short in the temporary one, which must stay within the
// system's limit on the length of a name.
constexpr std::size_t maxBaseInTemporary = 200;

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  if (name_.empty()) {
    error_ = ENOENT;
    return;
  }
  if (systemName(name_)) {
    openDirect(name_, 0);
    return;
  }
  struct stat status {};
  if (::stat(name_.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      openDirect(name_, 0);
      return;
    }
    // Through a link, the file it leads to is replaced, and the link stays.
    std::string target = name_;
    if (char* real = ::realpath(name_.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    openTemporary(target);
  } else if (errno == ENOENT) {
    openTemporary(name_);
  } else {
    error_ = errno;
  }
}

OutputFile::~OutputFile() { abandon(); }

void OutputFile::openDirect(const std::string& path, int flags) {
  direct_ = true;
  // Without O_NONBLOCK, opening a FIFO waits until a reader comes, maybe forever.
  fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | flags, 0666);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  // Writes wait for a slow reader.
  const int status = ::fcntl(fd_, F_GETFL);
  if (status != -1) ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK);
}

void OutputFile::openTemporary(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) {
    error_ = EISDIR;
    return;
  }
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // A file kept from writing is not replaced behind that protection either.
  if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = errno;
    return;
  }
  std::string temporary = folder + "." + base.substr(0, maxBaseInTemporary) + ".XXXXXX";
  fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    if (replacing && (error_ == EACCES || error_ == EPERM)) {
      error_ = 0;
      openDirect(target, O_TRUNC);
    }
    return;
  }
  temporary_ = std::move(temporary);
  target_ = target;
  mode_t mode = 0666 & ~creationMask();
  if (replacing) {
    // Only root may give a file away; a group the user is in still works.
    // A failure leaves the file the user's, which is no worse than a new one.
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) (void)::fchown(fd_, -1, old.st_gid);
    mode = old.st_mode & 07777;
    // Without read permission the rename frees the old file itself.
    oldFd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  }
  // mkstemp's 0600 is only safer, so a failure here is no reason to stop.
  (void)::fchmod(fd_, mode);
}

int OutputFile::commit() {
  if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
  int error = 0;
  // A file system may report a failed write only here. EINTR still closes.
  if (::close(fd_) != 0 && errno != EINTR) error = errno;
  fd_ = -1;
  if (!temporary_.empty()) {
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  if (error == 0 && oldFd_ >= 0) {
    // The replaced file is freed as its last reference goes, this one.
    try {
      std::thread([fd = oldFd_] { ::close(fd); }).detach();
      oldFd_ = -1;
    } catch (const std::system_error&) {
    }
  }
  abandon();
  return error;
}

void OutputFile::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (oldFd_ >= 0) ::close(oldFd_);
  oldFd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
        continue;
      }
      return errno;
    }
    if (done == 0) return EIO;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return 0;
}

}  // namespace platform

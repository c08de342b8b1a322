#include "platform/outputfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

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

// Makes the file at fd at least size bytes long on the disk, as it is or
// with its new content of size bytes written over it, without changing a
// byte of it: afterwards writing that content cannot run out of space. On a
// failure (no room, the file size limit) the file is as it was.
int reserveSpace(int fd, long long size, long long oldSize) {
  const long long whole = std::max(size, oldSize);
  if (whole == 0) return 0;
  const int error = ::posix_fallocate(fd, 0, whole);
  if (error != 0) {
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_size != oldSize) (void)::ftruncate(fd, oldSize);
  }
  return error;
}

// A file of the system's temporary folder that has no name, so that nothing
// of it stays behind whatever happens to the program; -1 with errno set when
// none can be made.
int systemTemporaryFile() {
  const char* folder = std::getenv("TMPDIR");
  const std::string dir = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  // A file system without unnamed files: a named one, its name removed at once.
  std::string name = dir + "/.quorvane-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

// Copies the first size bytes of from into to, both from their start.
int copyFile(int from, int to, long long size) {
  loff_t in = 0;
  loff_t out = 0;
  while (in < size) {
    const ssize_t done =
        ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - in), 0);
    if (done > 0) continue;
    if (done == 0) return EIO;
    if (errno == EINTR) continue;
    if (in == 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
      break;
    return errno;
  }
  // Where the system cannot copy between the two, through a buffer.
  std::vector<char> buffer(1 << 20);
  while (in < size) {
    const ssize_t got =
        ::pread(from, buffer.data(), std::min<long long>(buffer.size(), size - in), in);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got < 0 ? errno : EIO;
    for (ssize_t put = 0; put < got;) {
      const ssize_t done =
          ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(got - put), out);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return done < 0 ? errno : EIO;
      put += done;
      out += done;
    }
    in += got;
  }
  if (::lseek(to, size, SEEK_SET) < 0) return errno;
  return 0;
}

// A long name is cut short in the temporary one, which must stay within the
// system's limit on the length of a name.
constexpr std::size_t maxBaseInTemporary = 200;

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) { openName(); }

OutputFile::OutputFile(std::string name, std::size_t wholeSize)
    : name_(std::move(name)), wholeSize_(wholeSize) {
  openName();
}

void OutputFile::openName() {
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
      openInPlace(target);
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

void OutputFile::openInPlace(const std::string& target) {
  direct_ = true;
  inPlaceFd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  struct stat old {};
  if (inPlaceFd_ < 0 || ::fstat(inPlaceFd_, &old) != 0) {
    error_ = errno;
    abandon();
    return;
  }
  oldSize_ = old.st_size;
  if (wholeSize_) {
    error_ = reserveSpace(inPlaceFd_, static_cast<long long>(*wholeSize_), oldSize_);
    if (error_ != 0) {
      abandon();
      return;
    }
    // The space is there: the new content goes straight over the old.
    fd_ = inPlaceFd_;
    inPlaceFd_ = -1;
  } else {
    fd_ = systemTemporaryFile();
    if (fd_ < 0) {
      error_ = errno;
      abandon();
      return;
    }
    staged_ = true;
  }
  inPlace_ = true;
}

int OutputFile::copyInPlace() {
  struct stat staged {};
  if (::fstat(fd_, &staged) != 0) return errno;
  const long long size = staged.st_size;
  if (const int error = reserveSpace(inPlaceFd_, size, oldSize_); error != 0) return error;
  // From here on the old content is overwritten.
  if (const int error = copyFile(fd_, inPlaceFd_, size); error != 0) return error;
  ::close(fd_);
  fd_ = inPlaceFd_;
  inPlaceFd_ = -1;
  staged_ = false;
  return 0;
}

int OutputFile::finishInPlace() {
  int error = staged_ ? copyInPlace() : 0;
  if (error == 0) {
    // A shorter content leaves the old one's end behind, to be cut off.
    const off_t written = ::lseek(fd_, 0, SEEK_CUR);
    if (written < 0 || ::ftruncate(fd_, written) != 0) error = errno;
  }
  if (error == 0) {
    if (::close(fd_) != 0 && errno != EINTR) error = errno;
    fd_ = -1;
  }
  return error;
}

int OutputFile::commit() {
  if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
  if (inPlace_) {
    const int error = finishInPlace();
    abandon();
    return error;
  }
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
  // A rewrite in place not yet begun leaves the file as it was: the space
  // reserved for it, if any, goes again.
  if (inPlace_ && !staged_ && fd_ >= 0 && ::lseek(fd_, 0, SEEK_CUR) == 0) {
    (void)::ftruncate(fd_, oldSize_);
  }
  inPlace_ = false;
  staged_ = false;
  if (inPlaceFd_ >= 0) ::close(inPlaceFd_);
  inPlaceFd_ = -1;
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

int writeWholeFile(const std::string& name, const std::string& bytes) {
  OutputFile out(name, bytes.size());
  if (out.error() != 0) return out.error();
  if (const int error = writeAll(out.fd(), bytes.data(), bytes.size()); error != 0) {
    out.abandon();
    return error;
  }
  return out.commit();
}

}  // namespace platform

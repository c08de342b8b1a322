#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// A file the program writes for the user, which either ends up whole under
// its name or leaves what was there before untouched.
//
// A regular file (or a name not yet taken) is written to a hidden temporary
// file ".NAME.XXXXXX" in the same folder, which commit() renames over the
// name once everything is written. Until then the old file stays as it was;
// a failed or abandoned write removes the temporary file, and a kill leaves
// at most that hidden file behind. Of two writers of one name the last to
// commit wins, whole. A new file gets the mode a plain create would give; one
// that replaces a file keeps that file's mode (and owner, where allowed).
//
// A pipe, a device or a name under /dev or /proc (such as /dev/stdout, whose
// file the program may already have open) cannot be replaced, so it is
// written directly. A FIFO with no reader fails at once (ENXIO) rather than
// waiting for one.
//
// When the folder cannot take a temporary file but the file itself may be
// written, the file is rewritten in place: the user may write it, so it is
// not refused. It is never left partial for want of space: the new content's
// whole size is reserved on it before any of it is overwritten, and where
// that cannot be done the old file stays as it was and the failure says why.
// Content whose size is known at the start (OutputFile(name, size)) is
// written straight into the file once its space is reserved; any other is
// written to an unnamed file in the system's temporary folder first and
// copied in on commit(). Only a kill, or a failing disk, while it is copied
// in can leave it partial.
//
// Nothing is synced to the disk, since waiting for it would take several
// times as long as writing a large list: a crash of the system soon after a
// commit may lose the new file or leave it incomplete, but a failure or a
// kill of the program never leaves a partial one under the name.
// Freeing a large replaced file takes about as long as writing it, so that
// is left to a thread of its own.
class OutputFile {
 public:
  // Opens name for writing; error() tells whether that worked.
  explicit OutputFile(std::string name);
  // The same for content of wholeSize bytes, no more.
  OutputFile(std::string name, std::size_t wholeSize);
  // Abandons the file unless it was committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& name() const { return name_; }
  // Where to write; -1 when the file could not be opened or is done with.
  int fd() const { return fd_; }
  // The errno of the failed open, or 0.
  int error() const { return error_; }
  // True when the named file itself is written (a pipe, a device, or a
  // file rewritten in place) rather than replaced by a new one.
  bool direct() const { return direct_; }

  // Closes the file and puts it in place under its name; the errno of a
  // failure (the file is then abandoned), or 0. Also fails when it never
  // opened.
  int commit();
  // Closes the file and removes the temporary one; the old file stays
  // (unless a rewrite in place had begun).
  void abandon();

 private:
  void openName();
  void openDirect(const std::string& path, int flags);
  // A temporary file next to target, which it is to replace.
  void openTemporary(const std::string& target);
  // Where no temporary file can go next to target.
  void openInPlace(const std::string& target);
  // Copies what was written to the system's temporary folder into the
  // target; the errno of a failure, or 0.
  int copyInPlace();
  // Cuts the rewritten file to what was written and closes it.
  int finishInPlace();

  std::string name_;
  std::string target_;     // the file the temporary one replaces
  std::string temporary_;  // empty when writing directly or done
  std::optional<std::size_t> wholeSize_;
  bool direct_ = false;
  int fd_ = -1;
  int oldFd_ = -1;  // keeps the replaced file until the commit is done
  int error_ = 0;
  // A file rewritten in place: the file itself, its size before, and
  // whether fd_ is a copy to be put into it on commit().
  bool inPlace_ = false;
  int inPlaceFd_ = -1;
  long long oldSize_ = 0;
  bool staged_ = false;
};

// Writes all of data to fd, going on after interruptions and waiting while a
// non-blocking pipe is full; the errno of a failure, or 0.
int writeAll(int fd, const char* data, std::size_t size);

// Writes bytes to a file for the user through an OutputFile, so the file is
// whole or, after a failure, as it was. The errno of a failure, or 0.
int writeWholeFile(const std::string& name, const std::string& bytes);

}  // namespace platform

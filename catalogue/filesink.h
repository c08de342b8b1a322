#pragma once
#include <cstddef>
#include <thread>

// Writes a list file's text, in order, from the calling thread. A regular
// file is first emptied on a thread of its own: for a large old file that
// takes about as long as writing the new one, and the lines can be made
// meanwhile. The written part is handed to the system's write-back as it
// grows, so that closing the file does not start it all at once.
class FileSink {
 public:
  // fd stays open and owned by the caller.
  explicit FileSink(int fd);
  ~FileSink();
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Writes all of data once the file is empty; the errno of a failure, or 0.
  int write(const char* data, std::size_t size);
  // Waits until the file is empty; the errno of a failure, or 0.
  int waitEmptied();

 private:
  int empty();
  void startWriteBack();

  int fd_;
  bool regular_ = false;
  int emptyError_ = 0;
  long long written_ = 0;
  long long writtenBack_ = 0;
  std::thread emptier_;
};

#pragma once
#include <cstddef>

// Writes a list file's text, in order, from the calling thread. The written
// part of a regular file is handed to the system's write-back as it grows,
// so that closing the file does not start it all at once.
class FileSink {
 public:
  // fd stays open and owned by the caller.
  explicit FileSink(int fd);

  // Writes all of data; the errno of a failure, or 0.
  int write(const char* data, std::size_t size);

 private:
  void startWriteBack();

  int fd_;
  bool regular_ = false;
  long long written_ = 0;
  long long writtenBack_ = 0;
};

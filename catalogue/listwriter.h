#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/mapcode.h"
#include "catalogue/maplinetext.h"

// One map's line, still to be written.
struct ListedMap {
  MapCode code;
  int index;
  int number;
};

// A piece of the list file: some text, then the lines of maps of one order.
struct ListBatch {
  std::string text;
  int top = 0;  // the maps' highest bit
  std::vector<ListedMap> maps;
};

// Makes the lines of a list file and writes them on a second thread, so that
// generating the maps and writing them overlap. The file's order is the order
// of submission.
//
// A regular file is emptied by that thread before anything is written to it,
// and its written part is handed to the system's write-back as it grows.
// Emptying a large old file and starting the write-back of a new one each
// cost about as much as writing it; meanwhile the maps wait as compact
// records, a sixth of the size of their lines.
class ListWriter {
 public:
  // fd stays open and owned by the caller.
  explicit ListWriter(int fd);
  ~ListWriter();
  ListWriter(const ListWriter&) = delete;
  ListWriter& operator=(const ListWriter&) = delete;

  // Queues batch and hands back an empty one to fill next. Waits while the
  // queue is full.
  ListBatch submit(ListBatch batch);
  // Waits until everything queued is written; the first error's errno, or 0.
  int finish();
  // The first error so far, or 0; cheap enough to ask at every batch.
  int error();

 private:
  static constexpr std::size_t maxPending = 32;

  void run();
  // Each returns the errno of a failure, or 0.
  int empty();
  int put(const ListBatch& batch);
  int writeBlock();
  void startWriteBack();

  int fd_;
  // Only the writing thread touches these.
  bool regular_ = false;
  long long written_ = 0;
  long long writtenBack_ = 0;
  std::vector<char> block_;
  std::size_t used_ = 0;
  MapLineFormatter formatter_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ListBatch> pending_;
  std::vector<ListBatch> spare_;
  bool finishing_ = false;
  int error_ = 0;
  std::thread thread_;
};

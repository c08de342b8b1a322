#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Writes blocks of text to a file on a thread of its own, so that making the
// next block and writing the last one overlap. At most a few blocks wait at a
// time; the order of the file is the order of submission.
//
// A regular file is emptied by the writing thread before its first block, and
// its written part is handed to the system's write-back as it grows. Emptying
// a large old file and starting the write-back of a new one each cost about as
// much as writing it, and both can go on while the next blocks are made.
class BlockWriter {
 public:
  using Block = std::vector<char>;

  // fd stays open and owned by the caller.
  explicit BlockWriter(int fd);
  ~BlockWriter();
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  // Queues the first `used` bytes of block and hands back an empty block to
  // fill next. Waits while the queue is full.
  Block submit(Block block, std::size_t used);
  // Waits until every queued block is written; returns the first error's
  // errno, or 0.
  int finish();
  // The first error so far, or 0; cheap enough to ask at every block.
  int error();

 private:
  struct Pending {
    Block block;
    std::size_t used;
  };
  static constexpr std::size_t maxPending = 4;

  void run();
  // The errno of a failure, or 0.
  int empty();
  int writeWhole(const Pending& pending);
  void startWriteBack();

  int fd_;
  bool regular_ = false;
  long long written_ = 0;
  long long writtenBack_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Pending> pending_;
  std::vector<Block> spare_;
  bool finishing_ = false;
  int error_ = 0;
  std::thread thread_;
};

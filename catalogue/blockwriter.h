#pragma once
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Writes blocks of text to a file on a second thread, so that making the
// next block and writing the last one overlap. At most a few blocks wait at a
// time; the order of the file is the order of submission.
class BlockWriter {
 public:
  using Block = std::vector<char>;

  explicit BlockWriter(std::FILE* file);
  ~BlockWriter();
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  // Queues the first `used` bytes of block and hands back an empty block to
  // fill next. Waits while the queue is full.
  Block submit(Block block, std::size_t used);
  // Waits until every queued block is written; returns the first write
  // error's errno, or 0.
  int finish();
  // The first write error so far, or 0; cheap enough to ask at every block.
  int error();

 private:
  struct Pending {
    Block block;
    std::size_t used;
  };
  static constexpr std::size_t maxPending = 4;

  void run();

  std::FILE* file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Pending> pending_;
  std::vector<Block> spare_;
  bool finishing_ = false;
  int error_ = 0;
  std::thread thread_;
};

#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/blockwriter.h"
#include "catalogue/mapcode.h"
#include "catalogue/maplinetext.h"

// A piece of the list file: some text, then the lines of a run of maps of
// one order with numbers counting up. The maps are either the catalogue
// table's slots from firstIndex on, or maps past the table's end, all listed
// with index firstIndex, whose codes the batch keeps.
struct ListBatch {
  std::string text;
  int top = 0;  // the maps' highest bit
  int firstIndex = 0;
  int firstNumber = 0;
  int count = 0;
  bool inTable = true;
  std::vector<MapCode> codes;
};

// Makes the lines of a list file on a thread of its own and hands them in
// blocks to a BlockWriter, so that generating the maps, making their lines
// and writing them all overlap. The file's order is the order of submission.
//
// While the writer empties an old file, the maps wait here, mostly as a
// place in the catalogue table: its lines cost no memory until they are made.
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
  static constexpr std::size_t maxPending = 64;

  void run();
  void put(const ListBatch& batch);
  void passBlock();

  BlockWriter writer_;
  // Only the thread making lines touches these.
  BlockWriter::Block block_;
  std::size_t used_ = 0;
  MapLineFormatter formatter_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ListBatch> pending_;
  std::vector<ListBatch> spare_;
  bool finishing_ = false;
  std::thread thread_;
};

#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/filesink.h"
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

// Makes the lines of a list file on a thread of its own and writes them from
// there while they are fresh in its cache, so that generating the maps and
// making and writing their lines overlap. The file's order is the order of
// submission. Once the maps are all found, the thread that found them helps
// make the last lines.
//
// Maps whose lines wait to be made are kept here mostly as a place in the
// catalogue table: their lines cost no memory until they are made.
class ListWriter {
 public:
  // fd stays open and owned by the caller; the batches' maps in the table
  // are read from `table`.
  ListWriter(int fd, const MapCode* table);
  ~ListWriter();
  ListWriter(const ListWriter&) = delete;
  ListWriter& operator=(const ListWriter&) = delete;

  // Queues batch and hands back an empty one to fill next. Waits while the
  // queue is full.
  ListBatch submit(ListBatch batch);
  // Makes lines on the calling thread as well until none are left to make,
  // then waits until everything is written; the first error's errno, or 0.
  int finish();
  // The first error so far, or 0; cheap enough to ask at every batch.
  int error();
  // Makes and writes nothing more: what is queued is dropped at finish().
  void abandon();

 private:
  struct Slot {
    enum State { Queued, Making, Made };
    ListBatch batch;
    std::vector<char> text;
    std::size_t used = 0;
    State state = Queued;
  };
  static constexpr std::size_t maxPending = 256;
  // Slots whose lines are being made or wait made, each holding its text.
  static constexpr int maxMaking = 4;

  void run();
  // Under the lock: the first queued slot, now being made; null when there
  // is none or enough are being made.
  Slot* claim();
  bool anyQueued() const;
  // Outside the lock, on whichever thread claimed the slot.
  void make(Slot& slot);
  // Claims and makes one slot; false when none could be claimed.
  bool makeOne(std::unique_lock<std::mutex>& lock);

  FileSink sink_;
  const MapCode* const table_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Slot>> slots_;
  std::vector<ListBatch> spareBatches_;
  std::vector<std::vector<char>> spareText_;
  int error_ = 0;
  int making_ = 0;
  bool finishing_ = false;
  std::thread thread_;
};

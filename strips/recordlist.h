#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/ordermaps.h"
#include "platform/outputfile.h"
#include "strips/maprecord.h"

// A list of map records written to a file for the user: whole under its
// name once close() succeeds, or the old file left as it was. The calling
// thread only hands over runs of maps: worker threads make the records in
// chunks, and whichever worker finishes the chunk next in line writes it
// and every made chunk after it, mostly while the chunk is still in its
// core's cache. No worker waits for another: on a machine where waking a
// thread costs much, that matters as much as the records. Generating,
// formatting and writing go on at once, and a list of millions keeps pace
// with the disk.
class RecordList {
 public:
  // Opens file (a pipe or a device is written directly; an empty name is
  // standard output); error() tells whether that worked.
  RecordList(const std::string& file, RecordFormat format, bool normalise);
  // Abandons the list unless close() was called.
  ~RecordList();
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;

  // The errno of the first failure (opening or writing), or 0.
  int error() const;

  // Text that goes between records, such as a heading.
  void text(const std::string& text);
  // The records of a run of maps; the run's codes are copied.
  void maps(const OrderMaps& run);
  // Writes what is left and puts the file in place; the errno of a failure,
  // or 0. A failed list leaves the old file.
  int close();

 private:
  // A chunk's text fits in a core's cache.
  static constexpr std::size_t chunkMaps = 1024;
  static constexpr std::size_t chunkBytes = chunkMaps * mapRecordCapacity;

  // Made text in a buffer of chunkBytes, which goes back to the spares once
  // written: fresh memory costs the system more than the records.
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
  };
  // A chunk's maps, or text to write as it is, waiting for a worker.
  struct Job {
    std::size_t sequence = 0;
    OrderMaps part;  // codes point into `codes`
    std::vector<MapCode> codes;
    std::string text;
  };

  void start();
  void stop();
  void hand(Job job);
  void work();
  Chunk make(const Job& job, MapRecordFormatter& formatter);
  void writeMade(std::unique_lock<std::mutex>& lock);

  std::optional<platform::OutputFile> file_;
  int fd_ = 1;
  RecordFormat format_;
  bool normalise_;
  std::size_t inFlightLimit_;

  mutable std::mutex mutex_;
  std::condition_variable jobReady_;  // workers wait for jobs
  std::condition_variable room_;      // the caller waits for room in flight
  std::deque<Job> jobs_;
  std::map<std::size_t, Chunk> made_;  // by sequence, waiting for those before
  std::vector<std::unique_ptr<char[]>> spare_;
  std::size_t nextSequence_ = 0;  // the next chunk handed over
  std::size_t written_ = 0;       // chunks written (or skipped after a failure)
  bool writing_ = false;          // a worker is writing made chunks
  bool closing_ = false;
  int error_ = 0;

  std::vector<std::thread> workers_;
};

#pragma once
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ordermaps.h"
#include "platform/outputfile.h"
#include "strips/maprecord.h"

// A list of map records written to a file for the user: whole under its
// name once close() succeeds, or the old file left as it was. Records are
// made on other cores in chunks while the calling thread writes the chunks
// made before, in order, so a list of millions keeps pace with the disk.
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
  int error() const { return error_; }

  // Text that goes between records, such as a heading.
  void text(const std::string& text);
  // The records of a run of maps; the run's codes are copied.
  void maps(const OrderMaps& run);
  // Writes what is left and puts the file in place; the errno of a failure,
  // or 0. A failed list leaves the old file.
  int close();

 private:
  static constexpr std::size_t chunkMaps = 4096;
  static constexpr std::size_t chunkBytes = chunkMaps * mapRecordCapacity;

  // Made text in a buffer of chunkBytes, which goes back to the spares once
  // written: fresh memory for every chunk would cost the system more than
  // the records.
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
  };

  std::unique_ptr<char[]> spareBuffer();
  void queue(std::future<Chunk> chunk);
  void writeOldest();

  std::optional<platform::OutputFile> file_;
  int fd_ = 1;
  RecordFormat format_;
  bool normalise_;
  int error_ = 0;
  std::size_t inFlight_;
  std::deque<std::future<Chunk>> chunks_;
  std::vector<std::unique_ptr<char[]>> spare_;
};

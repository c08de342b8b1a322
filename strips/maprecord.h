#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/mapcode.h"

// One map as a line of a list, in one of three formats:
//   text   the list file's line, "%4d %4d BITS (OCTALo)", byte for byte;
//   csv    index,order,number,octal,bits,strip,upper_faces,lower_faces, the
//          faces separated by spaces (a face of two digits stays readable);
//   jsonl  one JSON object per line with the same fields, faces as arrays.
// The command line, the Python module and "Export order as CSV..." all
// write their records through formatMapRecord, so the three agree.
enum class RecordFormat { text, csv, jsonl };

// "text", "csv" or "jsonl"; none for another name.
std::optional<RecordFormat> recordFormatNamed(const std::string& name);

// A map as a record names it. index is its catalogue index; a map past the
// table's end (orders 20 and 21 counted in full) is not stored, and text
// then writes the index of the table's last map, as the list file does,
// while csv leaves the field empty and jsonl writes null.
struct RecordMap {
  int index = 0;
  int number = 0;
  int order = 0;
  MapCode code = 0;
  bool stored = true;
};

// The most a record of a map of the highest order takes, line end included.
constexpr std::size_t mapRecordCapacity = 640;

// Writes the record of map, ending in a newline, into out (mapRecordCapacity
// bytes) and returns its length; 0 when the code is no map of its order.
// With normalise the strip and its faces are those of the normalised strip.
std::size_t formatMapRecord(char* out, RecordFormat format, const RecordMap& map, bool normalise);

// Writes the records of many maps in a row, faster than one by one: each
// strip is built from where its code differs from the one before, and the
// listing lines count their numbers up in place. The same text as
// formatMapRecord.
class MapRecordFormatter {
 public:
  MapRecordFormatter(RecordFormat format, bool normalise);
  ~MapRecordFormatter();
  MapRecordFormatter(const MapRecordFormatter&) = delete;
  MapRecordFormatter& operator=(const MapRecordFormatter&) = delete;

  std::size_t format(char* out, const RecordMap& map);

  struct Counters;

  // Whether faces are written with the processor's byte-wise vector
  // instructions: set where it has them; a test clears it to try the plain
  // way as well.
  static bool useVectors;

 private:
  struct Readers;
  RecordFormat format_;
  bool normalise_;
  std::unique_ptr<Readers> readers_;
};

// The same as a string: empty when the code is no map of its order.
std::string mapRecordText(RecordFormat format, const RecordMap& map, bool normalise);

// What a list in the format starts with: the CSV column names, else nothing.
std::string recordListHeading(RecordFormat format);

// What comes before the records of order n: the list file's "Order N" line
// in text, nothing in the others.
std::string recordOrderHeading(RecordFormat format, int n);

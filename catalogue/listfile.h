#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/listwriter.h"
#include "catalogue/mapcode.h"
#include "platform/outputfile.h"

// The text file Generate lists the maps in. A file that cannot be opened or
// written is reported in one line with the system's reason.
// The list takes the file's name only when close() finds every line written:
// a run that fails or is abandoned leaves the old file as it was (a pipe or a
// device has whatever was written to it so far).
class ListFile {
 public:
  using Report = std::function<void(const std::string& line)>;
  // The maps in the table are read from `table`; `report` hears of a failure
  // at the moment it happens.
  ListFile(std::string name, const MapCode* table, Report report);
  // Abandons the list unless close() was called.
  ~ListFile();
  ListFile(const ListFile&) = delete;
  ListFile& operator=(const ListFile&) = delete;

  void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The lines "%4d %4d %s (%lloo)\n", with the code's bits top..0, of the
  // count maps the catalogue table holds from index on, numbered from number.
  void writeMaps(int index, int number, int count, int top) {
    while (count > 0) {
      if (!continues(true, index, number, top)) startBatch(true, index, number, top);
      const int taken = std::min(count, batchMaps - batch_.count);
      batch_.count += taken;
      index += taken;
      number += taken;
      count -= taken;
    }
  }
  // The same for a map past the table's end.
  void writeUnstoredMap(int index, int number, MapCode code, int top) {
    if (!continues(false, index, number, top)) startBatch(false, index, number, top);
    batch_.codes.push_back(code);
    ++batch_.count;
  }
  // Puts the list in place; true when every line reached it.
  bool close();

 private:
  static constexpr int batchMaps = 1 << 14;

  // True when the map's line follows the batch's last one in its run.
  bool continues(bool inTable, int index, int number, int top) const {
    const int k = batch_.count;
    return k > 0 && k < batchMaps && inTable == batch_.inTable && top == batch_.top &&
           number == batch_.firstNumber + k && index == batch_.firstIndex + (inTable ? k : 0);
  }
  void startBatch(bool inTable, int index, int number, int top);
  // Hands the batch so far to the writer; does nothing once the file failed.
  void submit();
  // Stops the writing thread; the errno of a failure or 0.
  int shutDown();
  void fail(int error);

  platform::OutputFile file_;
  Report report_;
  bool failed_ = false;
  ListBatch batch_;
  std::optional<ListWriter> writer_;
};

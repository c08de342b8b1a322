#include "catalogue/maplineformat.h"

#include <algorithm>
#include <memory>

#include "catalogue/mapcode.h"
#include "catalogue/maplinetext.h"

namespace {

class MapLineWriter : public platform::PackedLineWriter {
 public:
  std::size_t write(char* out, const platform::PackedLine& line) override {
    // Only map codes are listed; anything else still stays within the room.
    const int top = std::min(3 * orderOfCode(line.c) - 7, 63);
    return formatter_.format(out, line.a, line.b, line.c, top);
  }

 private:
  MapLineFormatter formatter_;
};

}  // namespace

platform::PackedLineFormat mapLineFormat() {
  platform::PackedLineFormat format;
  format.makeWriter = [] { return std::make_unique<MapLineWriter>(); };
  format.room = mapLineCapacity;
  // "%4d %4d BITS (OCTALo)"; a negative number never comes.
  format.alphabet = " ()0123456789o";
  return format;
}

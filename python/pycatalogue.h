#pragma once
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "catalogue/ordermaps.h"

// What the Python module asks of the core, without Python: every call on
// the module's one catalogue, which the calls share and take in turn (they
// run without Python's lock, so threads may call at once).

// Bad input: Python's ValueError with this message.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A file that cannot be written: Python's OSError with this message.
struct FileFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An order 3 to 21, or BadValue.
int checkedOrder(long long order);

// Codes in memory of their own, in pages of 2 MB where the system gives
// them: millions of codes in pages of 4 KB would cost a page fault every
// 512 codes, which is more than copying them. Freed with std::free.
struct CodeArray {
  struct Free {
    void operator()(MapCode* codes) const { std::free(codes); }
  };
  std::unique_ptr<MapCode, Free> codes;
  std::size_t size = 0;
  std::size_t capacity = 0;

  // Room for `more` codes after those there; false when there is no memory.
  bool reserve(std::size_t more);
};

// Every code of order n in catalogue order; orders 20 and 21 in full.
CodeArray orderCodes(int n, const OrderMapsProgress& progress);

// How many maps order n has.
int orderMapCount(int n, const OrderMapsProgress& progress);

// The maps Find map finds for text, the one it shows first, as Python's Map
// holds them: catalogued maps, or one the table does not hold (a code of
// it, or a number past the table's end, which a scan of its order finds);
// BadValue with Find map's line when there is none.
std::vector<NamedMap> findNamedMaps(const std::string& text);

// The map of this code (any reading) and order, catalogued or not;
// BadValue for an order outside 3 to 21 or a code that is no walk of it.
NamedMap mapOfCode(MapCode code, long long order);

// Every map of order n as Map objects: the orders the table holds whole
// (3 to 19); BadValue for the others, whose codes orderCodes gives.
std::vector<NamedMap> orderMaps(int n);

// The map drawn alone as the main window draws it, as an SVG document.
struct DrawingChoice {
  bool strip = false;
  bool faces = false;
  bool complete = false;
  bool normalise = false;
  int width = 1048;
  int height = 742;
};
std::string mapSvg(const NamedMap& map, const DrawingChoice& choice);

// Writes the map's folding template; the line saying what was written.
// BadValue for a side, paper or file name it cannot take, FileFailure when
// the file cannot be written.
std::string writeMapTemplate(const NamedMap& map, const std::string& path, double sideMm,
                             const std::string& paper, bool normalise);

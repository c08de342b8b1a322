#include "catalogue/catalogue.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t tableBytes =
    (static_cast<std::size_t>(mapTableBytes) + hugePage - 1) / hugePage * hugePage;

// Zeroed memory that the system hands out only as it is written, in huge
// pages where it has them: Generate fills the table's 46 MB front to back,
// and taking them a small page at a time costs the system about as much
// as finding the maps of order 19.
MapCode* newTable() {
  const std::size_t mapped = tableBytes + hugePage;
  void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  // Keep a stretch that starts on a huge page's edge; give back the rest.
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
  if (aligned > start) munmap(memory, aligned - start);
  const std::uintptr_t end = start + mapped;
  if (end > aligned + tableBytes) {
    munmap(reinterpret_cast<void*>(aligned + tableBytes), end - aligned - tableBytes);
  }
  madvise(reinterpret_cast<void*>(aligned), tableBytes, MADV_HUGEPAGE);
  return reinterpret_cast<MapCode*>(aligned);
}

}  // namespace

void Catalogue::FreeTable::operator()(MapCode* table) const { munmap(table, tableBytes); }

Catalogue::Catalogue() : mapTable(newTable()) {
  if (!mapTable) throw std::bad_alloc();
}

int Catalogue::orderOfIndex(int i) const {
  int n = firstOrder;
  // An index beyond the generated orders would scan off the table: stop at the top order.
  while (n < maxOrder && orderLast[n] < i) ++n;
  return n;
}

int Catalogue::numberInOrder(int i) const { return i - orderLast[orderOfIndex(i) - 1]; }

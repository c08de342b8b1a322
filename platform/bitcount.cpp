/*
 * Counts set bits through std::popcount: 0 gives 0 and 0xFF gives 8.
 */
#include "platform/bitcount.h"

#include <bit>

namespace platform {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__POPCNT__)
__attribute__((target_clones("popcnt", "default")))
#endif
int bitCount(std::uint64_t word) {
  return std::popcount(word);
}

}  // namespace platform

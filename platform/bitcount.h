#pragma once
#include <cstdint>

namespace platform {

// The number of bits set in a word. Listing, saving and finding maps count
// the bits of millions of codes. The build targets every x86-64, where the
// standard library's count is a call into a table-driven routine; this one
// is also built for the POPCNT instruction, which the loader picks once,
// where the processor has it.
int bitCount(std::uint64_t word);

}  // namespace platform

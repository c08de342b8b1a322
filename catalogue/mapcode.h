#pragma once
#include <cstdint>

// One hexaflexagon map. Order n uses bits 0 to 3n-7, read from the high end as
// the turns of a closed lattice walk: 1 turns +60 degrees, 0 turns -120 degrees.
using MapCode = std::uint64_t;

// The orders the program knows: every capacity that holds a walk, a strip or
// its faces is sized from the highest.
constexpr int firstOrder = 3;
constexpr int maxOrder = 21;

// How many bits a code of order n has: 3n-6.
constexpr int codeBits(int n) { return 3 * n - 6; }
constexpr int maxCodeBits = codeBits(maxOrder);

// The sine of the walk's 60-degree turns: how far apart the lattice's rows
// lie for steps of length 1, and half the height of a strip's triangles.
constexpr double halfRoot3 = 0.86602540378443864676;

// Bit count-j of the result is bit j of value, for j = 0..count; higher bits of
// value are ignored. A negative count gives 0.
MapCode reverseBits(MapCode value, int count);

// Bits top..0 of value as '1'/'0' text, high bit first. The text lives in one
// static buffer that the next call overwrites; top is at most 254.
const char* binaryText(MapCode value, int top);

// The order of a catalogued code: it has 2n-6 one bits.
int orderOfCode(MapCode code);

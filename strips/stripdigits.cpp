#include "strips/stripdigits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "catalogue/readings.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint8_t marked = 0x80;  // a walk entry's crossing mark, beside its face
constexpr int keyRoom = 24;            // whole vectors of eight keys
// Room for moving a whole vector's worth past the last triangle: a move of a
// fixed length is a few plain loads and stores, not a library call.
constexpr int tailRoom = 2 * keyRoom;

// Two faces as one number, whichever comes first.
std::uint16_t pairKey(int a, int b) {
  return static_cast<std::uint16_t>(std::min(a, b) << 5 | std::max(a, b));
}

}  // namespace

// The strip, one entry per triangle along it: the pair of faces it carries,
// the face its first half keeps when it splits, and its digit in one word.
struct StripDigitsReader::Strip {
  alignas(16) std::uint16_t keys[tailRoom];
  alignas(16) std::uint8_t keeps[tailRoom];
  std::uint32_t digits;  // bit i: the digit of the i-th triangle
  int count;

  // The order-3 strip: upper faces 1 2 2, lower 3 3 1, digits 1 0 1.
  void start() {
    std::fill(keys, keys + keyRoom, 0);
    keys[0] = pairKey(1, 3);
    keys[1] = pairKey(2, 3);
    keys[2] = pairKey(1, 2);
    keeps[0] = 3;
    keeps[1] = 2;
    keeps[2] = 1;
    digits = 0b101;
    count = 3;
  }

  // The place of the triangle carrying this pair; count when none does.
  int place(std::uint16_t key) const {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(key));
    const auto matches = [&](int from) {
      const __m128i eight = _mm_load_si128(reinterpret_cast<const __m128i*>(keys + from));
      return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, wanted)));
    };
    const std::uint64_t found = matches(0) | matches(8) << 16 | std::uint64_t{matches(16)} << 32;
    const int i = std::countr_zero(found) / 2;
    return i < count ? i : count;
#else
    int i = 0;
    while (i < count && keys[i] != key) ++i;
    return i;
#endif
  }

  // Moves the entries from `from` on one place up.
  void moveUpOne(int from) {
#if defined(__SSE2__)
    const auto load = [](const void* at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    const auto store = [](void* at, __m128i value) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value);
    };
    const __m128i keys0 = load(keys + from);
    const __m128i keys1 = load(keys + from + 8);
    const __m128i keys2 = load(keys + from + 16);
    const __m128i keeps0 = load(keeps + from);
    store(keys + from + 1, keys0);
    store(keys + from + 9, keys1);
    store(keys + from + 17, keys2);
    store(keeps + from + 1, keeps0);
#else
    std::memmove(keys + from + 1, keys + from, sizeof keys[0] * keyRoom);
    std::memmove(keeps + from + 1, keeps + from, 16);
#endif
  }

  // The triangle carrying faces a and b becomes two carrying the new face v;
  // everything after them is turned over. False when no triangle carries a and b.
  bool split(int a, int b, int v) {
    const int i = place(pairKey(a, b));
    if (i == count) return false;
    const std::uint32_t s = (digits >> i) & 1;
    const std::uint32_t before = digits & ((1u << i) - 1);
    const std::uint32_t after = ~(digits >> (i + 1)) & ((1u << (count - 1 - i)) - 1);
    digits = before | ((s ^ 1) << i) | (s << (i + 1)) | (after << (i + 2));

    // The first half keeps the new face and carries the old kept one; the
    // second half keeps the other old face.
    const int kept = keeps[i];
    const int given = (keys[i] >> 5) + (keys[i] & 31) - kept;
    moveUpOne(i + 1);
    keys[i] = pairKey(v, kept);
    keeps[i] = static_cast<std::uint8_t>(v);
    keys[i + 1] = pairKey(v, given);
    keeps[i + 1] = static_cast<std::uint8_t>(given);
    ++count;
    return true;
  }
};

// An entry of the walk ahead, stacked on the one below it. Each position
// of a code pushes its entries into slots of its own, so the stack a position
// starts from stays as it was while later positions are read again.
struct StripDigitsReader::Entry {
  std::uint8_t value;
  std::uint8_t below;
};

namespace {

// The order-3 walk's two entries ahead come before every position's three.
constexpr int startEntries = 2;
constexpr int entriesPerPosition = 3;
constexpr int entrySlots = startEntries + entriesPerPosition * maxCodeBits;
static_assert(entrySlots <= 256, "an entry's place below must fit a byte");

}  // namespace

// Where reading a code has got to: the top of the walk from the position
// being read on, the entry in hand and the rest stacked with the next on top.
// The strip changes only when a face is attached, so the reader keeps one
// strip per number of faces. A few bytes, so that a position's state is
// copied whole in one register rather than stored and loaded back piecemeal.
struct StripDigitsReader::State {
  std::uint8_t top;
  std::uint8_t entry;
  std::uint8_t previous;  // the face of the position before
  std::uint8_t depth;
  std::uint8_t faces;

  // The order-3 walk 3, 1, 2 at position 0, before which comes its last face.
  void start(Entry* entries) {
    entries[0] = {2, 0};
    entries[1] = {1, 0};
    top = 1;
    depth = 2;
    entry = 3;
    previous = 2;
    faces = 3;
  }

  // Reads bit p of an order-n code: a set bit at an open position attaches
  // the next face, and `strips` gets the strip with it. False when the code
  // can be no walk.
  bool read(bool set, bool last, int n, int p, Strip* strips, Entry* entries) {
    const int face = entry & ~marked;
    if (set) {
      if ((entry & marked) == 0) {
        if (faces == n) return false;
        const int v = ++faces;
        const int slot = startEntries + entriesPerPosition * p;
        entries[slot] = {static_cast<std::uint8_t>(face | marked), top};
        entries[slot + 1] = {previous, static_cast<std::uint8_t>(slot)};
        entries[slot + 2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(slot + 1)};
        top = static_cast<std::uint8_t>(slot + 2);
        depth += 3;
        Strip& strip = strips[v - 3];
        strip = strips[v - 4];
        if (!strip.split(previous, face, v)) return false;
      }
    } else if ((entry & marked) != 0) {
      return false;  // a crossing is always a set bit
    }
    previous = static_cast<std::uint8_t>(face);
    if (last) return depth == 0 && faces == n;
    if (depth == 0) return false;  // a set bit past the walk built so far
    entry = entries[top].value;
    top = entries[top].below;
    --depth;
    return true;
  }
};

StripDigitsReader::StripDigitsReader(int n)
    : n_(n),
      before_(n >= firstOrder && n <= maxOrder ? codeBits(n) + 1 : 1),
      entries_(std::make_unique<Entry[]>(entrySlots)),
      strips_(std::make_unique<Strip[]>(maxOrder - 2)) {
  before_[0].start(entries_.get());
  strips_[0].start();
}

StripDigitsReader::~StripDigitsReader() = default;

bool StripDigitsReader::read(MapCode code, MapCode& digits) {
  if (n_ < firstOrder || n_ > maxOrder) return false;
  const int bits = codeBits(n_);
  // Positions read the code from its highest bit: those it shares with the
  // code before need no reading again.
  const MapCode differing = (code ^ previous_) << (64 - bits);
  const int shared = differing == 0 ? bits : std::countl_zero(differing);
  int p = std::min(shared, built_);
  previous_ = code;
  State state = before_[p];
  for (; p < bits; ++p) {
    if (!state.read(((code >> (bits - 1 - p)) & 1) != 0, p == bits - 1, n_, p, strips_.get(),
                    entries_.get())) {
      built_ = p;
      return false;
    }
    before_[p + 1] = state;
  }
  built_ = bits;
  digits = reversedCode(strips_[n_ - 3].digits, n_);
  return true;
}

bool stripDigitsOf(MapCode code, int n, MapCode& digits) {
  StripDigitsReader reader(n);
  return reader.read(code, digits);
}

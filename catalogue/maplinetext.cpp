#include "catalogue/maplinetext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// Eight bits as eight '0'/'1' characters, high bit first.
const std::array<std::array<char, 8>, 256> byteDigits = [] {
  std::array<std::array<char, 8>, 256> table{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) table[b][i] = ((b >> (7 - i)) & 1) != 0 ? '1' : '0';
  }
  return table;
}();

// A number right-aligned in at least four columns, as "%4d" writes it.
char* putNumber(char* out, int value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const std::size_t length = static_cast<std::size_t>(end - digits);
  for (std::size_t pad = length; pad < 4; ++pad) *out++ = ' ';
  std::memcpy(out, digits, length);
  return out + length;
}

char* putBits(char* out, MapCode code, int top) {
  int k = top;
  // Leading bits up to a byte boundary, then whole bytes.
  for (; k >= 0 && (k + 1) % 8 != 0; --k) *out++ = ((code >> k) & 1) != 0 ? '1' : '0';
  for (; k >= 7; k -= 8) {
    std::memcpy(out, byteDigits[(code >> (k - 7)) & 0xFF].data(), 8);
    out += 8;
  }
  return out;
}

// Two octal digits for every six bits.
const std::array<std::array<char, 2>, 64> octalPairs = [] {
  std::array<std::array<char, 2>, 64> table{};
  for (int v = 0; v < 64; ++v)
    table[v] = {static_cast<char>('0' + (v >> 3)), static_cast<char>('0' + (v & 7))};
  return table;
}();

char* putOctal(char* out, MapCode code) {
  const int digits = code == 0 ? 1 : (std::bit_width(code) + 2) / 3;
  int d = digits;
  if (d % 2 != 0) {
    --d;
    *out++ = static_cast<char>('0' + ((code >> (3 * d)) & 7));
  }
  for (; d > 0; d -= 2) {
    std::memcpy(out, octalPairs[(code >> (3 * d - 6)) & 63].data(), 2);
    out += 2;
  }
  return out;
}

// The tail of a line: " BITS (OCTALo)".
std::size_t finishLine(char* out, char* p, MapCode code, int top) {
  *p++ = ' ';
  p = putBits(p, code, top);
  *p++ = ' ';
  *p++ = '(';
  p = putOctal(p, code);
  *p++ = 'o';
  *p++ = ')';
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::size_t formatMapLine(char* out, int index, int number, MapCode code, int top) {
  char* p = putNumber(out, index);
  *p++ = ' ';
  p = putNumber(p, number);
  return finishLine(out, p, code, top);
}

std::string mapLineText(int index, int number, MapCode code) {
  char line[mapLineCapacity];
  return std::string(line, formatMapLine(line, index, number, code, 3 * orderOfCode(code) - 7));
}

// The text is made in a register: bytes written to memory and read back as one
// word at once would stall the processor.
void CountedText::rebuild(int v) {
  char digits[16];
  const int length =
      static_cast<int>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
  first_ = length < columns_ ? columns_ - length : 0;
  unsigned __int128 t = 0;
  for (int i = 15; i >= 0; --i) {
    const int j = i - first_;
    const char c = j >= 0 && j < length ? digits[j] : ' ';
    t = (t << 8) | static_cast<unsigned char>(c);
  }
  text_ = t;
  width_ = first_ + length + 1;
  lastUnit_ = static_cast<unsigned __int128>(1) << (8 * (width_ - 2));
  lastDigit_ = digits[length - 1] - '0';
  value_ = v;
}

unsigned __int128 CountedText::carry(int v) {
  if (v != value_ + 1 || value_ < 0) {
    rebuild(v);
    return text_;
  }
  // Nines at the end turn to zeros and the digit before them goes up; a new
  // leading digit writes the number anew.
  unsigned __int128 t = text_;
  for (int i = width_ - 2; i >= first_; --i) {
    const int shift = 8 * i;
    if (((t >> shift) & 0xFF) != '9') {
      text_ = t + (static_cast<unsigned __int128>(1) << shift);
      lastDigit_ = static_cast<int>((text_ >> (8 * (width_ - 2))) & 0xFF) - '0';
      value_ = v;
      return text_;
    }
    t -= static_cast<unsigned __int128>('9' - '0') << shift;
  }
  rebuild(v);
  return text_;
}

namespace {

// Eight octal digits of the low 24 bits of x as eight characters, the most
// significant first in memory.
std::uint64_t octalWord(std::uint64_t x) {
  std::uint64_t t = x & 0xFFFFFF;
  t = (t | (t << 20)) & 0x00000FFF00000FFFull;
  t = (t | (t << 10)) & 0x003F003F003F003Full;
  t = (t | (t << 5)) & 0x0707070707070707ull;
  return __builtin_bswap64(t) | 0x3030303030303030ull;
}

// The bytes of the pair x y (x first) from byte shift/8 on; shift < 64.
std::uint64_t funnel(std::uint64_t x, std::uint64_t y, int shift) {
  return (x >> shift) | ((y << 1) << (63 - shift));
}

// The octal digits of code, as "%llo" writes them, made in whole words: 24
// digits with leading zeros, moved past the zeros that are not written. The
// words stay in registers; read back from memory they would stall.
char* putOctalWords(char* out, MapCode code) {
  const int digits = code == 0 ? 1 : (std::bit_width(code) + 2) / 3;
  const std::uint64_t w0 = octalWord(code >> 48);
  const std::uint64_t w1 = octalWord(code >> 24);
  const std::uint64_t w2 = octalWord(code);
  const int skip = 24 - digits;
  const int first = skip / 8;
  const int shift = 8 * (skip % 8);
  const std::uint64_t b0 = first == 0 ? w0 : first == 1 ? w1 : w2;
  const std::uint64_t b1 = first == 0 ? w1 : first == 1 ? w2 : 0;
  const std::uint64_t b2 = first == 0 ? w2 : 0;
  const std::uint64_t words[3] = {funnel(b0, b1, shift), funnel(b1, b2, shift),
                                  funnel(b2, 0, shift)};
  std::memcpy(out, words, sizeof words);
  return out + digits;
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
#define QUORVANE_VECTOR_LINES 1

namespace {

// For a code of d octal digits, byte j picks the digit d-1-j: the 3 bits from
// bit 3(d-1-j) on.
const std::array<std::array<char, 32>, 23> octalShifts = [] {
  std::array<std::array<char, 32>, 23> table{};
  for (int d = 1; d <= 22; ++d) {
    for (int j = 0; j < d; ++j) table[d][j] = static_cast<char>(3 * (d - 1 - j));
  }
  return table;
}();

// GCC 12 takes the undefined vectors inside some of these intrinsics for
// uninitialised variables.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The code's bits top..0 as '0'/'1' characters with byte-wise vector
// instructions: a '1' where the mask has a bit, then reversed so that bit 63
// comes first; the code's top bit is moved to bit 63. Writes 64 bytes.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi"))) char* putBitsVector(char* p,
                                                                                    MapCode code,
                                                                                    int top) {
  const __m512i reverse = _mm512_set_epi8(
      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
      26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
      49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63);
  const __m512i bits =
      _mm512_mask_blend_epi8(code << (63 - top), _mm512_set1_epi8('0'), _mm512_set1_epi8('1'));
  _mm512_storeu_si512(p, _mm512_permutexvar_epi8(reverse, bits));
  return p + top + 1;
}

// The octal digits of code, as "%llo" writes them, with byte-wise vector
// instructions. Writes 32 bytes.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi"))) char* putOctalVector(char* p,
                                                                                     MapCode code) {
  const int digits = code == 0 ? 1 : (std::bit_width(code) + 2) / 3;
  const __m256i shifts =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(octalShifts[digits].data()));
  __m256i octal = _mm256_and_si256(
      _mm256_multishift_epi64_epi8(shifts, _mm256_set1_epi64x(static_cast<long long>(code))),
      _mm256_set1_epi8(7));
  // The 22nd digit from the end holds bit 63 alone; the picked bits wrap round.
  if (digits == 22)
    octal = _mm256_mask_blend_epi8(1, octal, _mm256_set1_epi8(static_cast<char>(code >> 63)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_add_epi8(octal, _mm256_set1_epi8('0')));
  return p + digits;
}

#pragma GCC diagnostic pop

bool vectorLinesSupported() {
  // Asked during static initialisation, perhaps before the runtime's own.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
}

}  // namespace

bool MapLineFormatter::useVectors = vectorLinesSupported();
#else
bool MapLineFormatter::useVectors = false;
#endif

char* putCodeBits(char* out, MapCode code, int top) {
#ifdef QUORVANE_VECTOR_LINES
  if (MapLineFormatter::useVectors) return putBitsVector(out, code, top);
#endif
  // Eight whole bytes of digits from the code moved to the top of a word;
  // what lies past bit 0 is written over by what follows.
  const MapCode aligned = code << (63 - top);
  [&]<int... b>(std::integer_sequence<int, b...>) {
    (std::memcpy(out + 8 * b, byteDigits[(aligned >> (56 - 8 * b)) & 0xFF].data(), 8), ...);
  }
  (std::make_integer_sequence<int, 8>{});
  return out + top + 1;
}

char* putCodeOctal(char* out, MapCode code) {
#ifdef QUORVANE_VECTOR_LINES
  if (MapLineFormatter::useVectors) return putOctalVector(out, code);
#endif
  // The words hold characters in little-endian order.
  if constexpr (std::endian::native != std::endian::little) return putOctal(out, code);
  return putOctalWords(out, code);
}

std::size_t MapLineFormatter::format(char* out, int index, int number, MapCode code, int top) {
  // The words below hold characters in little-endian order.
  if constexpr (std::endian::native != std::endian::little) {
    return formatMapLine(out, index, number, code, top);
  }
  const unsigned __int128 indexText = index_.set(index);
  const unsigned __int128 numberText = number_.set(number);
  char* p = out;
  std::memcpy(p, &indexText, 16);
  p += index_.width();
  std::memcpy(p, &numberText, 16);
  p += number_.width();

  p = putCodeBits(p, code, top);
  *p++ = ' ';
  *p++ = '(';
  p = putCodeOctal(p, code);
  *p++ = 'o';
  *p++ = ')';
  return static_cast<std::size_t>(p - out);
}

#include "strips/maprecord.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "catalogue/catalogue.h"
#include "catalogue/maplinetext.h"
#include "strips/normalisation.h"
#include "strips/stripfacesreader.h"

namespace {

char* put(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

char* putInt(char* out, long long value) { return std::to_chars(out, out + 24, value).ptr; }

// A counted number's digits, without the space after them, which what
// follows writes over.
char* putCounted(char* out, CountedText& counter, int v) {
  // The word holds the first character in its lowest byte.
  if constexpr (std::endian::native != std::endian::little) return putInt(out, v);
  const unsigned __int128 text = counter.set(v);
  std::memcpy(out, &text, sizeof text);
  return out + counter.width() - 1;
}

// A face number's digits and the separator after it, as one word to copy:
// faces run from 1 to maxOrder.
struct FaceText {
  std::uint32_t text;
  int length;  // the digits and the separator
};
using FaceTexts = std::array<FaceText, 100>;

FaceTexts faceTextsWith(char separator) {
  FaceTexts table{};
  for (int f = 0; f < 100; ++f) {
    char text[4] = {};
    int length = 0;
    if (f >= 10) text[length++] = static_cast<char>('0' + f / 10);
    text[length++] = static_cast<char>('0' + f % 10);
    text[length++] = separator;
    std::memcpy(&table[f].text, text, 4);
    table[f].length = length;
  }
  return table;
}
const FaceTexts spacedFaces = faceTextsWith(' ');
const FaceTexts commaFaces = faceTextsWith(',');

// Strip digits: each triangle's 0 or 1 becomes '0' or '1', eight at a time.
// The arrays have room past the order's triangles, and what is written past
// them is overwritten by what follows.
char* putDigits(char* out, const std::uint8_t* items, int count) {
  static_assert(StripFaces::capacity >= maxOrder + 8);
  for (int i = 0; i < count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, items + i, 8);
    word |= 0x3030303030303030ull;
    std::memcpy(out + i, &word, 8);
  }
  return out + count;
}

// Face numbers separated as the table says: "3 10 4" or "3,10,4".
char* putFacesPlain(char* out, const std::uint8_t* faces, int count, const FaceTexts& texts) {
  for (int i = 0; i < count; ++i) {
    const FaceText& face = texts[faces[i] % 100];
    std::memcpy(out, &face.text, 4);
    out += face.length;
  }
  return count > 0 ? out - 1 : out;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QUORVANE_VECTOR_FACES 1

// GCC 12 takes the undefined vectors inside some of these intrinsics for
// uninitialised variables.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The same with byte-wise vector instructions, all faces at once: each face
// gets three bytes (tens, ones, separator), the tens of a face below 10 and
// the last separator are left out, and the rest is packed together. Writes
// 64 bytes; at most 21 faces.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2"))) char* putFacesVector(
    char* out, const std::uint8_t* faces, int count, char separator) {
  static_assert(StripFaces::capacity >= 32 && 3 * maxOrder <= 64);
  alignas(64) static const std::array<char, 64> tens = [] {
    std::array<char, 64> table{};
    for (int f = 10; f < 64; ++f) table[f] = static_cast<char>('0' + f / 10);
    return table;
  }();
  alignas(64) static const std::array<char, 64> ones = [] {
    std::array<char, 64> table{};
    for (int f = 0; f < 64; ++f) table[f] = static_cast<char>('0' + f % 10);
    return table;
  }();
  // Byte p of the text: face p / 3's tens (from the first vector), ones
  // (from the second) or the separator (the first vector's last byte).
  alignas(64) static const std::array<char, 64> slots = [] {
    std::array<char, 64> table{};
    for (int p = 0; p < 64; ++p) {
      const int face = p / 3;
      table[p] = static_cast<char>(p % 3 == 0 ? face : p % 3 == 1 ? 64 + face : 63);
    }
    return table;
  }();
  const __m512i faceBytes = _mm512_zextsi256_si512(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(faces)));
  const __m512i tensText = _mm512_mask_blend_epi8(
      __mmask64{1} << 63, _mm512_permutexvar_epi8(faceBytes, _mm512_load_si512(tens.data())),
      _mm512_set1_epi8(separator));
  const __m512i onesText =
      _mm512_permutexvar_epi8(faceBytes, _mm512_load_si512(ones.data()));
  const __m512i text =
      _mm512_permutex2var_epi8(tensText, _mm512_load_si512(slots.data()), onesText);
  const int bytes = count > 0 ? 3 * count - 1 : 0;
  const __mmask64 kept =
      _mm512_test_epi8_mask(text, text) & (bytes == 64 ? ~__mmask64{0} : (__mmask64{1} << bytes) - 1);
  _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(kept, text));
  return out + __builtin_popcountll(kept);
}

#pragma GCC diagnostic pop

bool vectorFacesSupported() {
  // Asked during static initialisation, perhaps before the runtime's own.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
         __builtin_cpu_supports("avx512vbmi2");
}
#endif

}  // namespace

#ifdef QUORVANE_VECTOR_FACES
bool MapRecordFormatter::useVectors = vectorFacesSupported();
#else
bool MapRecordFormatter::useVectors = false;
#endif

namespace {

char* putFaces(char* out, const std::uint8_t* faces, int count, const FaceTexts& texts) {
#ifdef QUORVANE_VECTOR_FACES
  if (MapRecordFormatter::useVectors && count <= maxOrder) {
    return putFacesVector(out, faces, count, static_cast<char>(texts[0].text >> 8));
  }
#endif
  return putFacesPlain(out, faces, count, texts);
}

}  // namespace

// The index and the number of the records before, kept to count up.
struct MapRecordFormatter::Counters {
  CountedText index{1};
  CountedText number{1};
};

namespace {

char* putCsv(char* p, const RecordMap& map, const StripFaces& s,
             MapRecordFormatter::Counters& counters) {
  const int n = map.order;
  if (map.stored) p = putCounted(p, counters.index, map.index);
  *p++ = ',';
  p = putInt(p, n);
  *p++ = ',';
  p = putCounted(p, counters.number, map.number);
  *p++ = ',';
  p = putCodeOctal(p, map.code);
  *p++ = ',';
  p = putCodeBits(p, map.code, codeBits(n) - 1);
  *p++ = ',';
  p = putDigits(p, s.strip, n);
  *p++ = ',';
  p = putFaces(p, s.upperFaces, n, spacedFaces);
  *p++ = ',';
  return putFaces(p, s.lowerFaces, n, spacedFaces);
}

char* putJson(char* p, const RecordMap& map, const StripFaces& s,
              MapRecordFormatter::Counters& counters) {
  const int n = map.order;
  p = put(p, "{\"index\":");
  p = map.stored ? putCounted(p, counters.index, map.index) : put(p, "null");
  p = put(p, ",\"order\":");
  p = putInt(p, n);
  p = put(p, ",\"number\":");
  p = putCounted(p, counters.number, map.number);
  p = put(p, ",\"octal\":\"");
  p = putCodeOctal(p, map.code);
  p = put(p, "\",\"bits\":\"");
  p = putCodeBits(p, map.code, codeBits(n) - 1);
  p = put(p, "\",\"strip\":\"");
  p = putDigits(p, s.strip, n);
  p = put(p, "\",\"upper_faces\":[");
  p = putFaces(p, s.upperFaces, n, commaFaces);
  p = put(p, "],\"lower_faces\":[");
  p = putFaces(p, s.lowerFaces, n, commaFaces);
  return put(p, "]}");
}

}  // namespace

std::optional<RecordFormat> recordFormatNamed(const std::string& name) {
  if (name == "text") return RecordFormat::text;
  if (name == "csv") return RecordFormat::csv;
  if (name == "jsonl") return RecordFormat::jsonl;
  return std::nullopt;
}

struct MapRecordFormatter::Readers {
  MapLineFormatter lines;
  Counters counters;
  std::unique_ptr<StripFacesReader> strips[maxOrder + 1];
};

MapRecordFormatter::MapRecordFormatter(RecordFormat format, bool normalise)
    : format_(format), normalise_(normalise), readers_(std::make_unique<Readers>()) {}

MapRecordFormatter::~MapRecordFormatter() = default;

std::size_t MapRecordFormatter::format(char* out, const RecordMap& map) {
  const int n = map.order;
  if (n < firstOrder || n > maxOrder) return 0;
  if (format_ == RecordFormat::text) {
    // As the list file does, past the table's end.
    const int index = map.stored ? map.index : lastSlot;
    const std::size_t length =
        readers_->lines.format(out, index, map.number, map.code, codeBits(n) - 1);
    out[length] = '\n';
    return length + 1;
  }
  std::unique_ptr<StripFacesReader>& reader = readers_->strips[n];
  if (!reader) reader = std::make_unique<StripFacesReader>(n);
  const StripFaces* built = reader->read(map.code);
  if (built == nullptr) return 0;
  StripFaces normalised;
  if (normalise_) {
    normalised = *built;
    normaliseStrip(normalised, n);
    built = &normalised;
  }
  char* end = format_ == RecordFormat::csv ? putCsv(out, map, *built, readers_->counters)
                                                  : putJson(out, map, *built, readers_->counters);
  *end++ = '\n';
  return static_cast<std::size_t>(end - out);
}

std::size_t formatMapRecord(char* out, RecordFormat format, const RecordMap& map, bool normalise) {
  return MapRecordFormatter(format, normalise).format(out, map);
}

std::string mapRecordText(RecordFormat format, const RecordMap& map, bool normalise) {
  char line[mapRecordCapacity];
  return std::string(line, formatMapRecord(line, format, map, normalise));
}

std::string recordListHeading(RecordFormat format) {
  if (format != RecordFormat::csv) return "";
  return "index,order,number,octal,bits,strip,upper_faces,lower_faces\n";
}

std::string recordOrderHeading(RecordFormat format, int n) {
  return format == RecordFormat::text ? "Order " + std::to_string(n) + "\n" : "";
}

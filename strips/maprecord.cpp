#include "strips/maprecord.h"

#include <array>
#include <charconv>
#include <cstring>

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

// A face number's digits: faces run from 1 to maxOrder.
struct FaceText {
  char digits[2];
  int length;
};
const std::array<FaceText, 100> faceTexts = [] {
  std::array<FaceText, 100> table{};
  for (int f = 0; f < 100; ++f) {
    table[f] = f < 10 ? FaceText{{static_cast<char>('0' + f), ' '}, 1}
                      : FaceText{{static_cast<char>('0' + f / 10), static_cast<char>('0' + f % 10)}, 2};
  }
  return table;
}();

char* putOctal(char* out, MapCode code) { return std::to_chars(out, out + 24, code, 8).ptr; }

// Eight bits as eight '0'/'1' characters, high bit first.
const std::array<std::array<char, 8>, 256> byteDigits = [] {
  std::array<std::array<char, 8>, 256> table{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) table[b][i] = ((b >> (7 - i)) & 1) != 0 ? '1' : '0';
  }
  return table;
}();

char* putBits(char* out, MapCode code, int top) {
  int k = top;
  for (; k >= 0 && (k + 1) % 8 != 0; --k) *out++ = static_cast<char>('0' + ((code >> k) & 1));
  for (; k >= 7; k -= 8) {
    std::memcpy(out, byteDigits[(code >> (k - 7)) & 0xFF].data(), 8);
    out += 8;
  }
  return out;
}

char* putDigits(char* out, const std::uint8_t* items, int count) {
  for (int i = 0; i < count; ++i) *out++ = static_cast<char>('0' + items[i]);
  return out;
}

// Face numbers separated by `separator`: "3 10 4" or "3,10,4".
char* putFaces(char* out, const std::uint8_t* faces, int count, char separator) {
  for (int i = 0; i < count; ++i) {
    const FaceText& face = faceTexts[faces[i] % 100];
    std::memcpy(out, face.digits, 2);
    out += face.length;
    *out++ = separator;
  }
  return count > 0 ? out - 1 : out;
}

char* putCsv(char* p, const RecordMap& map, const StripFaces& s) {
  const int n = map.order;
  if (map.stored) p = putInt(p, map.index);
  *p++ = ',';
  p = putInt(p, n);
  *p++ = ',';
  p = putInt(p, map.number);
  *p++ = ',';
  p = putOctal(p, map.code);
  *p++ = ',';
  p = putBits(p, map.code, codeBits(n) - 1);
  *p++ = ',';
  p = putDigits(p, s.strip, n);
  *p++ = ',';
  p = putFaces(p, s.upperFaces, n, ' ');
  *p++ = ',';
  return putFaces(p, s.lowerFaces, n, ' ');
}

char* putJson(char* p, const RecordMap& map, const StripFaces& s) {
  const int n = map.order;
  p = put(p, "{\"index\":");
  p = map.stored ? putInt(p, map.index) : put(p, "null");
  p = put(p, ",\"order\":");
  p = putInt(p, n);
  p = put(p, ",\"number\":");
  p = putInt(p, map.number);
  p = put(p, ",\"octal\":\"");
  p = putOctal(p, map.code);
  p = put(p, "\",\"bits\":\"");
  p = putBits(p, map.code, codeBits(n) - 1);
  p = put(p, "\",\"strip\":\"");
  p = putDigits(p, s.strip, n);
  p = put(p, "\",\"upper_faces\":[");
  p = putFaces(p, s.upperFaces, n, ',');
  p = put(p, "],\"lower_faces\":[");
  p = putFaces(p, s.lowerFaces, n, ',');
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
  std::unique_ptr<StripFacesReader> strips[maxOrder + 1];
};

MapRecordFormatter::MapRecordFormatter(RecordFormat format, bool normalise)
    : format_(format), normalise_(normalise), readers_(std::make_unique<Readers>()) {}

MapRecordFormatter::~MapRecordFormatter() = default;

std::size_t MapRecordFormatter::format(char* out, const RecordMap& map) {
  const int n = map.order;
  if (n < firstOrder || n > maxOrder) return 0;
  if (format_ == RecordFormat::text) {
    const std::size_t length =
        readers_->lines.format(out, map.index, map.number, map.code, codeBits(n) - 1);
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
  char* end = format_ == RecordFormat::csv ? putCsv(out, map, *built) : putJson(out, map, *built);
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

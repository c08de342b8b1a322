#include "strips/maprecord.h"

#include <charconv>
#include <cstring>

#include "catalogue/maplinetext.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"

namespace {

char* put(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

char* putInt(char* out, long long value, int base = 10) {
  return std::to_chars(out, out + 24, value, base).ptr;
}

char* putOctal(char* out, MapCode code) { return std::to_chars(out, out + 24, code, 8).ptr; }

char* putBits(char* out, MapCode code, int top) {
  for (int k = top; k >= 0; --k) *out++ = static_cast<char>('0' + ((code >> k) & 1));
  return out;
}

char* putDigits(char* out, const std::uint8_t* items, int count) {
  for (int i = 0; i < count; ++i) *out++ = static_cast<char>('0' + items[i]);
  return out;
}

// Face numbers separated by `separator`: "3 10 4" or "3,10,4".
char* putFaces(char* out, const std::uint8_t* faces, int count, char separator) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) *out++ = separator;
    out = putInt(out, faces[i]);
  }
  return out;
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

std::size_t formatMapRecord(char* out, RecordFormat format, const RecordMap& map, bool normalise) {
  const int n = map.order;
  if (n < firstOrder || n > maxOrder) return 0;
  if (format == RecordFormat::text) {
    const std::size_t length = formatMapLine(out, map.index, map.number, map.code, codeBits(n) - 1);
    out[length] = '\n';
    return length + 1;
  }
  StripFaces s;
  if (!buildStripFaces(map.code, n, s)) return 0;
  if (normalise) normaliseStrip(s, n);
  char* end = format == RecordFormat::csv ? putCsv(out, map, s) : putJson(out, map, s);
  *end++ = '\n';
  return static_cast<std::size_t>(end - out);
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

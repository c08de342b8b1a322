#include "strips/maprecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "strips/recordlist.h"
#include "catalogue/mapcode.h"
#include "strips/stripfaces.h"
#include "strips/stripfacesreader.h"
#include "support/files.h"

namespace {

struct RecordCase {
  RecordFormat format;
  RecordMap map;
  bool normalise;
  std::string expected;
};

// Fields split at commas; a quoted field would need more, and none is quoted.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

std::vector<int> numbersOf(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  for (int v = 0; in >> v;) numbers.push_back(v);
  return numbers;
}

}  // namespace

TEST(MapRecord, WritesEachFormat) {
  const RecordMap first{1, 1, 3, 0, true};
  const RecordMap tenth{10, 4, 7, 066264, true};
  const RecordCase cases[] = {
      {RecordFormat::text, first, false, "   1    1 000 (0o)\n"},
      {RecordFormat::text, tenth, false, "  10    4 110110010110100 (66264o)\n"},
      {RecordFormat::csv, first, false, "1,3,1,0,000,101,1 2 2,3 3 1\n"},
      {RecordFormat::csv, tenth, false,
       "10,7,4,66264,110110010110100,1100101,1 2 6 7 7 4 2,3 4 5 3 6 5 1\n"},
      {RecordFormat::csv, tenth, true,
       "10,7,4,66264,110110010110100,1101011,2 1 1 5 6 3 5,4 3 2 4 7 7 6\n"},
      {RecordFormat::jsonl, tenth, false,
       "{\"index\":10,\"order\":7,\"number\":4,\"octal\":\"66264\",\"bits\":\"110110010110100\","
       "\"strip\":\"1100101\",\"upper_faces\":[1,2,6,7,7,4,2],\"lower_faces\":[3,4,5,3,6,5,1]}\n"},
  };
  for (const RecordCase& c : cases) {
    EXPECT_EQ(mapRecordText(c.format, c.map, c.normalise), c.expected);
  }
  // A code that is no walk of its order has no record.
  EXPECT_EQ(mapRecordText(RecordFormat::csv, {1, 1, 7, 0, true}, false), "");
  EXPECT_EQ(mapRecordText(RecordFormat::csv, {1, 1, 22, 0, true}, false), "");
}

// The CSV record as plainly as it can be written, from buildStripFaces.
std::string plainCsv(const RecordMap& map) {
  StripFaces s;
  if (!buildStripFaces(map.code, map.order, s)) return "";
  std::ostringstream out;
  if (map.stored) out << map.index;
  out << ',' << map.order << ',' << map.number << ',' << std::oct << map.code << std::dec << ','
      << binaryText(map.code, codeBits(map.order) - 1) << ',';
  for (int t = 0; t < map.order; ++t) out << int{s.strip[t]};
  for (const std::uint8_t* faces : {s.upperFaces, s.lowerFaces}) {
    out << ',';
    for (int t = 0; t < map.order; ++t) out << (t > 0 ? " " : "") << int{faces[t]};
  }
  out << '\n';
  return out.str();
}

// Records made in a row, with and without the vector instructions, are the
// plain ones: every map of orders 3 to 13, numbers counting up past 9, 99,
// 999 and 9999, and maps of order 21, whose faces fill a vector.
TEST(MapRecord, RecordsInARowAreThePlainOnes) {
  std::vector<RecordMap> maps;
  Catalogue catalogue;
  visitOrderMaps(catalogue, firstOrder, 13, [&](const OrderMaps& run) {
    for (std::size_t i = 0; i < run.count; ++i) {
      const int k = static_cast<int>(i);
      maps.push_back({run.firstIndex + k, run.firstNumber + k, run.order, run.codes[i], true});
    }
  });
  for (const MapCode code : {07777771252525252524ull, 07777647236325252524ull,
                             07776466331535163524ull, 07767316272716346524ull}) {
    maps.push_back({0, static_cast<int>(maps.size()), maxOrder, code, false});
  }
  const bool vectors = MapRecordFormatter::useVectors;
  for (const bool useVectors : {vectors, false}) {
    MapRecordFormatter::useVectors = useVectors;
    MapRecordFormatter formatter(RecordFormat::csv, false);
    char line[mapRecordCapacity];
    for (const RecordMap& map : maps) {
      const std::string expected = plainCsv(map);
      ASSERT_NE(expected, "");
      ASSERT_EQ(std::string(line, formatter.format(line, map)), expected)
          << (useVectors ? "vectors" : "plain");
    }
  }
  MapRecordFormatter::useVectors = vectors;
}

// A map past the table's end has no index: text repeats the table's last, as
// the list file does; csv leaves it empty and jsonl writes null.
TEST(MapRecord, MapPastTheTableHasNoIndex) {
  // The order-4 map stands in for one: only the flag matters, whatever
  // index a run gives it.
  const RecordMap map{0, 2, 4, 044, false};
  EXPECT_EQ(mapRecordText(RecordFormat::text, map, false), "5800654    2 100100 (44o)\n");
  EXPECT_EQ(fieldsOf(mapRecordText(RecordFormat::csv, map, false))[0], "");
  EXPECT_EQ(mapRecordText(RecordFormat::jsonl, map, false).rfind("{\"index\":null,", 0), 0u);
}

TEST(MapRecord, TwoDigitFacesStaySeparate) {
  // Every map of order 12 read back from its CSV record: n faces on each
  // side, each face twice in all, so no two faces ran together.
  const std::string folder = ::testing::TempDir();
  Catalogue catalogue;
  const std::string file = folder + "/quorvane-records12.csv";
  RecordList list(file, RecordFormat::csv, true);
  list.text(recordListHeading(RecordFormat::csv));
  visitOrderMaps(catalogue, 12, 12, [&](const OrderMaps& run) { list.maps(run); });
  ASSERT_EQ(list.close(), 0);
  std::stringstream in(readFile(file));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "index,order,number,octal,bits,strip,upper_faces,lower_faces");
  int rows = 0;
  while (std::getline(in, line)) {
    ++rows;
    const std::vector<std::string> fields = fieldsOf(line);
    ASSERT_EQ(fields.size(), 8u) << line;
    EXPECT_EQ(fields[2], std::to_string(rows));
    const std::vector<int> upper = numbersOf(fields[6]);
    const std::vector<int> lower = numbersOf(fields[7]);
    ASSERT_EQ(upper.size(), 12u) << line;
    ASSERT_EQ(lower.size(), 12u) << line;
    std::vector<int> seen(13, 0);
    for (const int f : upper) ++seen.at(f);
    for (const int f : lower) ++seen.at(f);
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(seen[f], 2) << line;
  }
  EXPECT_EQ(rows, 733);
  std::remove(file.c_str());
}

// The reader that starts each strip where its code differs from the last
// builds what buildStripFaces builds, over whole orders in catalogue order,
// and refuses what it refuses, also between two maps.
TEST(StripFacesReader, BuildsWhatBuildStripFacesBuilds) {
  Catalogue catalogue;
  int checked = 0;
  visitOrderMaps(catalogue, firstOrder, 14, [&](const OrderMaps& run) {
    StripFacesReader reader(run.order);
    const int n = run.order;
    for (std::size_t i = 0; i < run.count; ++i) {
      // A code that is no walk now and then: the map's with its low bits turned.
      for (const MapCode code : {run.codes[i], run.codes[i] ^ 3}) {
        StripFaces expected;
        const bool built = buildStripFaces(code, n, expected);
        const StripFaces* s = reader.read(code);
        ASSERT_EQ(s != nullptr, built) << n << " " << code;
        if (!built) continue;
        ++checked;
        for (int t = 0; t < n; ++t) {
          ASSERT_EQ(s->strip[t], expected.strip[t]);
          ASSERT_EQ(s->upperFaces[t], expected.upperFaces[t]);
          ASSERT_EQ(s->lowerFaces[t], expected.lowerFaces[t]);
        }
        for (int p = 0; p < codeBits(n); ++p) {
          ASSERT_EQ(s->walk.tt[p], expected.walk.tt[p]);
          ASSERT_EQ(s->walk.faces[p], expected.walk.faces[p]);
        }
      }
    }
  });
  EXPECT_GE(checked, 10902);  // every map of orders 3 to 14
}

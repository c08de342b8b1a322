// The Python module `quorvane`: the catalogue of hexaflexagon maps, their
// strips, drawings, templates and flexing, over the program's own core.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <tuple>

#include "catalogue/mapidentity.h"
#include "flexing/flexlog.h"
#include "flexing/flexsession.h"
#include "flexing/triangulation.h"
#include "mapview/mapwalk.h"
#include "python/pycatalogue.h"
#include "strips/maprecord.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"

namespace py = pybind11;

namespace {

// A progress callback that runs with Python's lock while the scan runs
// without it. An exception it raises is kept and raised once the scan ends;
// the scan itself cannot stop midway.
class ProgressCallback {
 public:
  // Holds a Python object, so it must be created and destroyed with Python's lock held. The
  // callers below declare it outside the block that releases the lock.
  explicit ProgressCallback(py::object callback) : callback_(std::move(callback)) {}

  // The hook refers to this object, which must therefore outlive the scan. For None it is empty,
  // so the scan runs without taking Python's lock for progress.
  OrderMapsProgress hook() {
    if (callback_.is_none()) return {};
    return [this](double fraction) {
      py::gil_scoped_acquire acquire;
      // After the first exception the callback is not called again, so that exception is the one
      // reported.
      if (error_) return;
      try {
        callback_(fraction);
      } catch (py::error_already_set& e) {
        error_.emplace(std::move(e));
      }
    };
  }
  // Call this with Python's lock held, after the scan: throwing the kept exception hands it to
  // pybind11, which raises it in the caller.
  void raiseAny() {
    if (error_) throw std::move(*error_);
  }

 private:
  py::object callback_;
  std::optional<py::error_already_set> error_;
};

// Scans without Python's lock, then hands the codes to NumPy without copying them. MapCode must
// stay a 64-bit unsigned integer, since the array reads the same memory as uint64.
py::array_t<std::uint64_t> codes(long long order, py::object progress) {
  const int n = checkedOrder(order);
  ProgressCallback callback(std::move(progress));
  CodeArray found;
  {
    // The lock must be let go before the catalogue's mutex is asked for. A scan in another thread
    // holds that mutex while its progress callback waits for Python's lock; if this thread kept
    // the lock while waiting for the mutex, neither could go on.
    py::gil_scoped_release release;
    found = orderCodes(n, callback.hook());
  }
  callback.raiseAny();
  // The array reads the codes where they are; the capsule frees them with
  // the array.
  const std::size_t size = found.size;
  // From here the unique_ptr no longer frees the codes; the capsule takes that over.
  MapCode* codes = found.codes.release();
  // A capsule cannot hold a null pointer, so an empty result gets one allocated byte to own.
  // std::free suits both that byte and the block from aligned_alloc.
  py::capsule owner(codes != nullptr ? codes : static_cast<MapCode*>(std::malloc(1)),
                    [](void* p) { std::free(p); });
  // Passing owner as the base makes NumPy refer to the memory instead of copying it, and keeps the
  // capsule alive as long as the array.
  return py::array_t<std::uint64_t>(static_cast<py::ssize_t>(size),
                                    static_cast<const std::uint64_t*>(owner.get_pointer()), owner);
}

// Same steps as codes(): the order is checked first, the lock is released only around the scan,
// and an exception from the callback is raised after it.
int count(long long order, py::object progress) {
  const int n = checkedOrder(order);
  ProgressCallback callback(std::move(progress));
  int result = 0;
  {
    py::gil_scoped_release release;
    result = orderMapCount(n, callback.hook());
  }
  callback.raiseAny();
  return result;
}

// The lock is back when the function returns, before pybind11 turns the vector into a Python list.
// The same holds for fromCode and maps.
std::vector<NamedMap> find(const std::string& text) {
  py::gil_scoped_release release;
  return findNamedMaps(text);
}

NamedMap fromCode(MapCode code, long long order) {
  py::gil_scoped_release release;
  return mapOfCode(code, order);
}

// What is not known of a map beyond the table (its index; its number when
// found by its code) is None.
py::object noneForZero(int value) { return value == 0 ? py::object(py::none()) : py::int_(value); }

// orderMaps does not check its order, so it is checked here.
std::vector<NamedMap> maps(long long order) {
  const int n = checkedOrder(order);
  py::gil_scoped_release release;
  return orderMaps(n);
}

// Writes the highest bit first and keeps leading zeros, so the text has codeBits(order) digits.
// With nine bits, octal 624 gives "110010100".
std::string bitsOf(const NamedMap& map) {
  std::string bits;
  for (int k = codeBits(map.order) - 1; k >= 0; --k) bits += ((map.code >> k) & 1) != 0 ? '1' : '0';
  return bits;
}

std::string octalOf(const NamedMap& map) { return octalCode(map.code); }

using Strip = std::tuple<std::string, std::vector<int>, std::vector<int>>;

// Gives the strip as one text of digits and two lists of faces, where position i in all three
// speaks of the same triangle.
Strip stripOf(const NamedMap& map, bool normalise) {
  StripFaces s;
  if (!buildStripFaces(map.code, map.order, s)) throw BadValue("Face pair not found!");
  // Changes the strip and its faces in place, so it has to come before they are copied out.
  if (normalise) normaliseStrip(s, map.order);
  std::string digits;
  std::vector<int> upper, lower;
  for (int i = 0; i < map.order; ++i) {
    // Makes one character of each entry, which holds only for values 0 to 9.
    digits += static_cast<char>('0' + s.strip[i]);
    upper.push_back(s.upperFaces[i]);
    lower.push_back(s.lowerFaces[i]);
  }
  return {digits, upper, lower};
}

std::vector<std::tuple<int, int, int>> triangulationOfMap(const NamedMap& map) {
  Triangulation t;
  if (!triangulationOf(map.code, map.order, t)) throw BadValue("Face pair not found!");
  std::vector<std::tuple<int, int, int>> triangles;
  // The faces lie in one flat list, three to a triangle: six entries give triangles at 0 and 3.
  // Writing the test as i + 2 < size also copes with an empty list, where size - 2 would wrap
  // around.
  for (std::size_t i = 0; i + 2 < t.triangles.size(); i += 3) {
    triangles.emplace_back(t.triangles[i], t.triangles[i + 1], t.triangles[i + 2]);
  }
  return triangles;
}

// The walk's lattice points in the order it visits them, from the origin.
std::vector<std::pair<double, double>> walkOf(const NamedMap& map) {
  MapWalk walk;
  walkMap(map.code, map.order, walk);
  std::vector<std::pair<double, double>> points{{walk.pointX[0], walk.pointY[0]}};
  // Point 0 comes first and the others follow from the top index down: with top 3 the order is 0,
  // 3, 2, 1.
  for (int i = walk.top; i >= 1; --i) points.emplace_back(walk.pointX[i], walk.pointY[i]);
  return points;
}

std::string recordOf(const NamedMap& map, const std::string& formatName, bool normalise) {
  const std::optional<RecordFormat> format = recordFormatNamed(formatName);
  if (!format) throw BadValue("there is no record format \"" + formatName + "\": text, csv or jsonl");
  // A number of 0 stands for unknown, as for a map found by its code beyond the table, and must
  // not get into a record.
  if (map.number == 0) {
    throw BadValue("a record gives the map's number, which is not known for " + mapName(map) +
                   ": find it by ORDER/NUMBER");
  }
  // The last field tells whether the map is in the catalogue, which an index other than 0 shows.
  std::string line = mapRecordText(
      *format, {map.index, map.number, map.order, map.code, map.index != 0}, normalise);
  // Drops the text's last character. The test is needed because pop_back on an empty string is
  // undefined.
  if (!line.empty()) line.pop_back();
  return line;
}

// A flexagon folded from a map, flexed from Python.
struct PyFlexagon {
  std::string identity;
  // Each flexagon has a session of its own, so flexing one leaves the map and other flexagons as
  // they are.
  FlexSession session;

  std::pair<int, int> faces() const {
    const FacePair shown = shownFaces(session);
    return {shown.a, shown.b};
  }
  // The whole sequence is parsed before the first flex, so a text that cannot be read raises
  // ValueError and leaves the session as it was. A refused flex is no error: it gives false.
  bool flex(const std::string& sequence) {
    std::vector<Flex> flexes;
    std::string error;
    if (!parseSequence(sequence, flexes, error)) throw BadValue(error);
    return !applyFlexes(session, flexes).refused;
  }
  // The session is const here: the traverse is only written out, and the flexagon keeps its state.
  std::string traverse() const { return sequenceText(traverseFromHere(session).flexes); }
  std::vector<std::pair<int, int>> states() const {
    std::vector<std::pair<int, int>> pairs;
    for (const FacePair& s : session.states) pairs.emplace_back(s.a, s.b);
    return pairs;
  }
  std::string line() const {
    const FacePair shown = shownFaces(session);
    return flexingLine(identity, shown.a, shown.b);
  }
};

// Opens the session inside the flexagon that is returned; a strip that does not fold raises
// ValueError, so Python never gets a flexagon without an open session.
PyFlexagon flexOf(const NamedMap& map, bool normalise) {
  PyFlexagon flexagon{map.identity, {}};
  if (!openFlexSession(map.code, map.order, normalise, flexagon.session)) {
    throw BadValue("the strip of " + map.identity + " does not fold");
  }
  return flexagon;
}

}  // namespace

// Runs once, on import, and ties the functions above to their Python names. Default arguments are
// turned into Python objects here, not at each call.
PYBIND11_MODULE(quorvane, m) {
  m.doc() = "The hexaflexagon maps of orders 3 to 21: codes, counts, strips, drawings, "
            "folding templates and flexing.";
  // The codes come as NumPy arrays: without NumPy the import fails at once,
  // saying so, rather than the first call; and the first call of codes()
  // does not pay for loading it.
  py::module_::import("numpy");

  // Without this, both types would reach Python as RuntimeError, being runtime_errors. An
  // exception not caught here leaves the function again and goes on to pybind11's other
  // translators, which make MemoryError of bad_alloc, for instance.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const BadValue& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    } catch (const FileFailure& e) {
      PyErr_SetString(PyExc_OSError, e.what());
    }
  });

  m.def("codes", &codes, py::arg("order"), py::arg("progress") = py::none(),
        "Every map code of the order (3 to 21) as a NumPy uint64 array, in the program's "
        "order; orders 20 and 21 in full. progress(fraction) hears how far a scan is.");
  m.def("count", &count, py::arg("order"), py::arg("progress") = py::none(),
        "The number of maps of the order (3 to 21).");
  m.def("find", &find, py::arg("text"),
        "The maps Find map finds for the text (#12, 9/8, 624, 110010100, strip digits with "
        "face numbers), the one it shows first. ValueError with the reason when none.");

  m.def("maps", &maps, py::arg("order"),
        "Every map of the order as Map objects, for the orders the table holds whole (3 to 19).");

  py::class_<NamedMap>(m, "Map",
                       "A map of any order 3 to 21, catalogued or beyond the table; "
                       "quorvane.find() and Map.from_code() make them.")
      .def_static("from_code", &fromCode, py::arg("code"), py::arg("order"),
                  "The map of this code (in any reading) and order; ValueError when the code "
                  "is no walk of the order.")
      .def_property_readonly(
          "index", [](const NamedMap& map) { return noneForZero(map.index); },
          "The catalogue index; None for a map beyond the table.")
      .def_readonly("order", &NamedMap::order)
      .def_property_readonly(
          "number", [](const NamedMap& map) { return noneForZero(map.number); },
          "The number within its order; None for a map beyond the table found by its code.")
      .def_readonly("code", &NamedMap::code)
      .def_property_readonly("octal", &octalOf)
      .def_property_readonly("bits", &bitsOf)
      .def("strip", &stripOf, py::arg("normalise") = false,
           "(digits, upper faces, lower faces) of the map's strip.")
      .def("triangulation", &triangulationOfMap,
           "The triangles of the map's triangulated polygon, three faces each.")
      .def("walk", &walkOf, "The lattice points of the map's closed walk, from the origin.")
      .def("record", &recordOf, py::arg("format") = "csv", py::arg("normalise") = false,
           "The map's line in a list: text, csv or jsonl.")
      .def(
          "svg",
          [](const NamedMap& map, bool strip, bool faces, bool complete, bool normalise, int width,
             int height) {
            // The arguments are already C++ values, so the drawing needs nothing of Python. The
            // lock is released before mapSvg waits for the mutex, for the reason given in codes().
            py::gil_scoped_release release;
            return mapSvg(map, {strip, faces, complete, normalise, width, height});
          },
          py::arg("strip") = false, py::arg("faces") = false, py::arg("complete") = false,
          py::arg("normalise") = false, py::arg("width") = 1048, py::arg("height") = 742,
          "The map drawn alone as the main window draws it, as an SVG document.")
      .def(
          "template",
          [](const NamedMap& map, const std::string& path, double sideMm, const std::string& paper,
             bool normalise) {
            // Released for the same reason as in svg; a BadValue or FileFailure thrown inside
            // takes the lock back on its way out, before it is translated.
            py::gil_scoped_release release;
            return writeMapTemplate(map, path, sideMm, paper, normalise);
          },
          py::arg("path"), py::arg("side_mm") = 40.0, py::arg("paper") = "a4",
          py::arg("normalise") = false,
          "Writes the map's folding template (.pdf or .svg); returns what was written.")
      .def("flex", &flexOf, py::arg("normalise") = false,
           "The map folded as its template folds it, ready to flex.")
      .def("__repr__",
           [](const NamedMap& map) { return "<quorvane.Map " + mapCaption(map) + ">"; });

  // Map.flex() is defined before this class is registered, which works because pybind11 looks up
  // the type of a result when the call returns.
  py::class_<PyFlexagon>(m, "Flexagon", "A folded flexagon; Map.flex() makes one.")
      .def_property_readonly("faces", &PyFlexagon::faces, "(top, bottom): the faces that show.")
      .def_property_readonly("state", [](const PyFlexagon& f) { return stateNumber(f.session); })
      .def_property_readonly("sequence",
                             [](const PyFlexagon& f) { return sequenceSoFar(f.session); })
      .def("do", &PyFlexagon::flex, py::arg("sequence"),
           "Flexes in turn (P, P', >, <, ^); False when a pinch was refused there.")
      .def("undo", [](PyFlexagon& f) { return undoFlex(f.session); })
      .def("traverse", &PyFlexagon::traverse, "The Tuckerman traverse from here.")
      .def("states", &PyFlexagon::states, "Every state (top, bottom), as the traverse meets them.")
      .def("__repr__", &PyFlexagon::line);
}

// quorvane-cli run as a user runs it: its output, its files, its exit
// status and its one-line errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/generation.h"
#include "support/files.h"

namespace {

// run fills this by position, so the order of the fields matters. A status of -1 means there was
// no normal exit.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Nothing is special to the shell inside single quotes except the quote itself, so that one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& word) {
  std::string q = "'";
  for (const char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Gives each test a new folder for its files and for the captured output. Every run overwrites the
// same out and err files, but their text is read into the returned CliRun, so earlier results stay
// valid after later runs.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp needs the six X at the end and replaces them in place, so folder_ holds the real
    // name afterwards.
    folder_ = std::string(::testing::TempDir()) + "quorvane-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  }
  // The folder goes with everything in it, so tests need not remove their own files.
  void TearDown() override { std::system(("rm -rf " + shellQuoted(folder_)).c_str()); }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  CliRun run(const std::vector<std::string>& args) {
    std::string command = QUORVANE_CLI;
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    command += " >" + shellQuoted(path("out")) + " 2>" + shellQuoted(path("err"));
    const int status = std::system(command.c_str());
    // system returns a wait status, from which the exit code has to be unpacked before it can be
    // compared.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(path("out")),
            readFile(path("err"))};
  }

  // A failure is one line on standard error and nothing on standard output.
  void expectOneLineError(const std::vector<std::string>& args, int status,
                          const std::string& part) {
    const CliRun r = run(args);
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    EXPECT_EQ(r.status, status) << shown << r.err;
    EXPECT_EQ(r.out, "") << shown;
    // Needed before the next check: for empty text find gives npos and size() - 1 wraps round to
    // the same value, so no output at all would pass as one line. A failure here leaves this
    // helper only, and the caller goes on to its next case.
    ASSERT_FALSE(r.err.empty()) << shown;
    // The first newline is also the last character, which means exactly one complete line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << r.err;
    EXPECT_NE(r.err.find(part), std::string::npos) << shown << r.err;
  }

  std::string folder_;
};

// The list file's part for one order, from its "Order N" line to the next.
std::string listFilePart(const std::string& list, int n) {
  // The newline belongs to the search text: without it a search for order 1 would stop at "Order
  // 14".
  const std::size_t from = list.find("Order " + std::to_string(n) + "\n");
  const std::size_t to = list.find("Order " + std::to_string(n + 1) + "\n");
  // The last order in the file has no following heading, so its part runs to the end. An order
  // that is not listed gives an empty string.
  return from == std::string::npos ? "" : list.substr(from, to == std::string::npos ? to : to - from);
}

}  // namespace

TEST_F(CliTest, CountsEveryOrder) {
  const CliRun r = run({"count", "3", "14"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "3 1\n4 1\n5 1\n6 3\n7 4\n8 12\n9 27\n10 82\n11 228\n12 733\n13 2282\n14 7528\n");
  // With a single number the count starts at order 3 and that number is the last order.
  EXPECT_EQ(run({"count", "9"}).out.substr(0, 4), "3 1\n");
}

// Orders 20 and 21 past the table's end: the scan counts them whole.
TEST_F(CliTest, CountsOrders20And21InFull) {
  const CliRun r = run({"count", "20", "21"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "20 11944614\n21 42080170\n");
}

TEST_F(CliTest, ListsAnOrderAsTheListFileDoes) {
  // The expected text comes from the library's own generation run inside the test process, so the
  // command is compared with the list file and not with a stored copy.
  Catalogue catalogue;
  GenerationSettings settings;
  settings.listToFile = true;
  settings.fileName = path("list14.txt");
  settings.lastOrder = [] { return 14; };
  GenerationListener quiet;
  generateMaps(catalogue, settings, quiet);
  const std::string expected = listFilePart(readFile(path("list14.txt")), 14);
  // Keeps the comparison from passing on an empty or shortened part. An order-14 line has 3 * 14 -
  // 6 = 36 bit digits besides its other columns, so 40 characters for each of the 7528 maps is a
  // low bound.
  ASSERT_GT(expected.size(), 7528u * 40);

  const CliRun r = run({"list", "14", "--format", "text"});
  EXPECT_EQ(r.status, 0) << r.err;
  // EXPECT_TRUE on the comparison keeps a failure to one sentence; EXPECT_EQ would print both
  // listings.
  EXPECT_TRUE(r.out == expected) << "the order-14 list differs";
  // The same through -o, and a range runs order after order.
  EXPECT_EQ(run({"list", "14", "-o", path("cli14.txt")}).status, 0);
  EXPECT_TRUE(readFile(path("cli14.txt")) == expected);
  EXPECT_EQ(run({"list", "3-5"}).out,
            "Order 3\n   1    1 000 (0o)\nOrder 4\n   2    1 100100 (44o)\n"
            "Order 5\n   3    1 110010100 (624o)\n");
}

TEST_F(CliTest, ListsRecordsAsCsvAndJsonLines) {
  const CliRun csv = run({"list", "6-7", "--format", "csv", "--normalise"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "index,order,number,octal,bits,strip,upper_faces,lower_faces");
  // The leading newline ties the match to a whole row. Map 10 is the last of order 7, and its
  // strip and both face lists have seven entries each.
  EXPECT_NE(csv.out.find("\n10,7,4,66264,110110010110100,1101011,2 1 1 5 6 3 5,4 3 2 4 7 7 6\n"),
            std::string::npos);
  // Also covers the option written with an equals sign; the csv run above passes the value as a
  // separate word.
  const CliRun json = run({"list", "4", "--format=jsonl"});
  EXPECT_EQ(json.out,
            "{\"index\":2,\"order\":4,\"number\":1,\"octal\":\"44\",\"bits\":\"100100\","
            "\"strip\":\"1100\",\"upper_faces\":[1,2,3,1],\"lower_faces\":[3,4,4,2]}\n");
}

TEST_F(CliTest, FindsMapsOnePerLine) {
  // ORDER/NUMBER form: order 8 ends at index 22, so number 8 of order 9 is map 22 + 8 = 30.
  EXPECT_EQ(run({"find", "9/8"}).out, "#30 (n=9 #8): 7515464\n");
  const CliRun strip = run({"find", "101010101"});
  EXPECT_EQ(strip.status, 0) << strip.err;
  // Read more than one way, each match says which reading found it, the best first.
  EXPECT_EQ(strip.out, "#1 (n=3 #1): 0, a whole strip\n#36 (n=9 #14): 7463314, a one-third strip\n");
  // Face numbers may follow as further words.
  EXPECT_EQ(run({"find", "101", "122", "331"}).out, "#1 (n=3 #1): 0\n");
}

TEST_F(CliTest, DrawsAMapAndWritesItsTemplate) {
  const CliRun png = run({"show", "9/8", "--faces", "-o", path("m.png")});
  EXPECT_EQ(png.status, 0) << png.err;
  // The first byte of a PNG file is not a letter, so the signature's name is read from the second.
  EXPECT_EQ(readFile(path("m.png")).substr(1, 3), "PNG");
  EXPECT_EQ(run({"show", "#12", "--strip", "--complete", "-o", path("s.svg")}).status, 0);
  EXPECT_NE(readFile(path("s.svg")).find("<svg"), std::string::npos);

  // Here the map is given by its octal code: 624 is map 3, the only one of order 5.
  const CliRun pdf = run({"template", "624", "-o", path("t.pdf"), "--side", "30"});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_NE(pdf.out.find("Folding template of #3 (n=5 #1) written to"), std::string::npos);
  EXPECT_EQ(readFile(path("t.pdf")).substr(0, 4), "%PDF");
}

TEST_F(CliTest, FlexesAsTheFlexingLinesSay) {
  const CliRun r = run({"flex", "#1", "--traverse", "--states"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Flexing #1 (n=3 #1): "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Tuckerman traverse: P>P>P (3 pinch flexes, 3 states, 3 faces).\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("States: "), std::string::npos);
  // The trihexaflexagon opens at every other corner only.
  const CliRun refused = run({"flex", "#1", "--do", ">P"});
  // A refused flex ends with status 1, but its explanation is on standard output, so
  // expectOneLineError would not fit here.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("No pinch flex at this corner"), std::string::npos) << refused.out;
}

// Maps the table does not hold are drawn, templated and flexed from their
// codes; a number past the table's end is found by scanning its order.
TEST_F(CliTest, ReachesMapsBeyondTheTable) {
  // The last map the table holds, and the first it has no room for.
  EXPECT_EQ(run({"find", "20/999999"}).out, "#5800654 (n=20 #999999): 776351557452656264\n");
  const CliRun past = run({"flex", "20/1000000"});
  EXPECT_EQ(past.status, 0) << past.err;
  // A map past the table's end has no index to show, so its octal code stands in front where
  // others have #index.
  EXPECT_EQ(past.out.rfind("Flexing 776351557452655164 (n=20 #1000000): ", 0), 0u) << past.out;
  // Any reading of an order-21 code; its number is not known, its order is said.
  const std::string code21 = "1252525252524777777";
  EXPECT_EQ(run({"find", code21}).out, "7777771252525252524 (n=21)\n");
  const CliRun flex = run({"flex", code21, "--traverse"});
  EXPECT_EQ(flex.status, 0) << flex.err;
  EXPECT_EQ(flex.out.rfind("Flexing 7777771252525252524: ", 0), 0u) << flex.out;
  // The flex count fits 3n - 6: 57 for order 21, as it is 3 for order 3 in the traverse of the
  // test above.
  EXPECT_NE(flex.out.find("(57 pinch flexes, 39 states, 21 faces)"), std::string::npos);
  // The last map of order 21 lies at the end of the scan's last run.
  const CliRun last = run({"flex", "21/42080170"});
  EXPECT_EQ(last.out.rfind("Flexing 6666666662666666664 (n=21 #42080170): ", 0), 0u) << last.err;

  const CliRun svg = run({"show", "20/1000000", "--strip", "-o", path("p.svg")});
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(readFile(path("p.svg")).find("<title>776351557452655164 (n=20 #1000000): "),
            std::string::npos);
  EXPECT_EQ(run({"show", code21, "--faces", "-o", path("p.png")}).status, 0);
  EXPECT_EQ(readFile(path("p.png")).substr(1, 3), "PNG");
  const CliRun pdf = run({"template", code21, "-o", path("t.pdf")});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out.rfind("Folding template of 7777771252525252524 (n=21) written to ", 0), 0u)
      << pdf.out;
  EXPECT_EQ(readFile(path("t.pdf")).substr(0, 4), "%PDF");
}

// Status 2 is for a command line that is wrong in itself, such as a missing argument, an unknown
// option or a value out of range. Status 1 is for a well-formed request that cannot be met, such
// as a map that does not exist or a file that cannot be written. New cases should keep to this
// split.
TEST_F(CliTest, BadInputGetsOneLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string part;
  };
  // The folders in this path are never created, so opening a file there fails.
  const std::string unwritable = path("no/such/folder/x");
  const Case cases[] = {
      {{}, 2, "give a command"},
      {{"frobnicate"}, 2, "unknown command"},
      {{"count", "22"}, 2, "LAST must be from 3 to 21, not 22"},
      {{"count", "9", "5"}, 2, "FIRST must be from 3 to 5"},
      {{"count", "x"}, 2, "whole number"},
      {{"list", "22"}, 2, "ORDER must be from 3 to 21"},
      {{"list", "5", "--format", "xml"}, 2, "no format \"xml\""},
      {{"list", "5", "--colour"}, 2, "unknown option --colour"},
      {{"list", "5", "-o", unwritable}, 1, "cannot write"},
      {{"find", "99/1"}, 1, "there is no order 99"},
      {{"find", "7777"}, 1, "is no walk"},
      {{"find"}, 2, "TEXT"},
      {{"show", "1234567", "-o", path("x.svg")}, 1, "Not found"},
      {{"show", "9/8", "-o", path("x.txt")}, 2, ".png, .svg or .pdf"},
      {{"show", "9/8"}, 2, "-o FILE"},
      {{"show", "9/8", "-o", unwritable + ".png"}, 1, "cannot write"},
      {{"template", "9/8", "-o", path("t.pdf"), "--side", "1e6"}, 2, "from 10 to 150"},
      {{"template", "9/8", "-o", path("t.pdf"), "--paper", "a3"}, 2, "no paper"},
      {{"template", "9/8", "-o", unwritable + ".pdf"}, 1, "Cannot write"},
      {{"flex", "9/8", "--do", "PQ"}, 2, "Q"},
      {{"flex", "22/1"}, 1, "there is no order 22"},
      {{"flex", "21/42080171"}, 1, "21/42080171: order 21 has 42080170 maps, numbered from 1"},
      {{"show", "20/11944615", "-o", path("x.svg")}, 1, "order 20 has 11944614 maps"},
      {{"template", "1252525252524777773", "-o", path("t.pdf")}, 1, "is no walk"},
  };
  for (const Case& c : cases) expectOneLineError(c.args, c.status, c.part);
}

// A list that cannot be written whole, its workers writing as they go: the
// failure is one line, and a file that was there is left as it was.
TEST_F(CliTest, AListThatFailsMidwayLeavesTheOldFile) {
  const std::string file = path("old.csv");
  std::ofstream(file) << "old\n";
  const std::string list = std::string(QUORVANE_CLI) + " list 14 --format csv -o ";
  // The limit holds for the shell that sets it and the programs it starts, so it is set in the
  // same sh -c as the list command and does not touch the test process.
  const std::string limited = "ulimit -f 64; " + list + shellQuoted(file);
  // The redirection stands outside the quoted command, so it takes the error output of the inner
  // shell and of the program alike.
  const int status = std::system(
      ("sh -c " + shellQuoted(limited) + " 2>" + shellQuoted(path("err"))).c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  const std::string err = readFile(path("err"));
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Getting this message
  // and status 1 means the program saw the failed write itself and reported it.
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  EXPECT_EQ(readFile(file), "old\n");
  // The same failure from a device that takes no data, this time also checking that standard
  // output stays empty.
  expectOneLineError({"list", "14", "--format", "csv", "-o", "/dev/full"}, 1,
                     "No space left on device");
}

TEST_F(CliTest, HelpForEveryCommand) {
  for (const char* command : {"count", "list", "find", "show", "template", "flex"}) {
    const CliRun r = run({command, "--help"});
    EXPECT_EQ(r.status, 0) << command;
    // rfind with position 0 matches at the start only, so the usage line has to come first.
    EXPECT_EQ(r.out.rfind(std::string("usage: quorvane-cli ") + command, 0), 0u) << r.out;
  }
  EXPECT_NE(run({"--help"}).out.find("commands:"), std::string::npos);
}

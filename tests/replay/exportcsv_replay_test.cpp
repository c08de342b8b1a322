#include <gtest/gtest.h>

#include <sstream>

#include "replayrun.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// The menu item writes the order in view, its dialog answering the file;
// with an order the verb writes that one. The strips follow "Normalize
// strips", and what cannot be written is said in one line.
TEST(Replay, ExportsAnOrderAsCsv) {
  const ReplayRun run = runReplay(
      "export-csv @OUT@/early.csv\n"
      "set tomax 12\nclick Generate\nset torder 12\nclick View\n"
      "export-csv @OUT@/order12.csv\n"
      "set snorm on\n"
      "export-csv @OUT@/order7.csv 7\n"
      "export-csv @OUT@/order14.csv 14\n"
      "export-csv @OUT@/no/such/folder/x.csv 7\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesOf(run.err),
            (std::vector<std::string>{"Order 14 has not been generated.",
                                      "Cannot write the CSV file \"" + run.folder +
                                          "/no/such/folder/x.csv\": No such file or directory"}));
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_NE(messages.find("No order in view yet: press Generate, then View.\n"), std::string::npos);
  EXPECT_NE(messages.find("Order 12 exported to " + run.folder + "/order12.csv: 733 maps.\n"),
            std::string::npos)
      << messages;

  const std::vector<std::string> order12 = linesOf(readFile(run.folder + "/order12.csv"));
  ASSERT_EQ(order12.size(), 734u);
  EXPECT_EQ(order12[0], "index,order,number,octal,bits,strip,upper_faces,lower_faces");
  EXPECT_EQ(order12[1].substr(0, 7), "360,12,");
  // Faces of two digits stay apart.
  EXPECT_NE(order12[1].find(" 10 "), std::string::npos) << order12[1];

  const std::vector<std::string> order7 = linesOf(readFile(run.folder + "/order7.csv"));
  ASSERT_EQ(order7.size(), 5u);
  EXPECT_EQ(order7[4], "10,7,4,66264,110110010110100,1101011,2 1 1 5 6 3 5,4 3 2 4 7 7 6");
  EXPECT_TRUE(readFile(run.folder + "/early.csv").empty());
}

#include "platform/linesave.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/showformat.h"

namespace {

std::string contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LineSave : public ::testing::Test {
 protected:
  void SetUp() override {
    store.format = showFormat();
    store.add("Order 3");
    for (int i = 1; i <= 100'000; ++i) store.addPacked({i, i, 5});
    store.add("\tlast");
    char pattern[] = "/tmp/quorvane-linesave-XXXXXX";
    folder = mkdtemp(pattern);
  }
  void TearDown() override { std::system(("rm -rf " + folder).c_str()); }

  std::string expected() const {
    std::string text;
    for (std::size_t i = 0; i < store.count(); ++i) text += store.line(i) + '\n';
    return text;
  }

  platform::LineStore store;
  std::string folder;
};

// Small blocks make the text many blocks ahead of the writing: they still
// reach the file in order, and progress only ever goes forward.
TEST_F(LineSave, WritesEveryLineAndReportsProgress) {
  const std::string name = folder + "/messages.txt";
  for (const std::size_t blockBytes :
       {platform::saveBlockBytes, std::size_t{4096}, std::size_t{64}}) {
    SCOPED_TRACE(blockBytes);
    std::size_t lastReport = 0;
    bool forward = true;
    const auto progress = [&](std::size_t done) {
      forward = forward && done > lastReport;
      lastReport = done;
    };
    EXPECT_EQ(platform::saveLines(store, name, progress, blockBytes), 0);
    EXPECT_EQ(contents(name), expected());
    EXPECT_EQ(lastReport, store.count());
    EXPECT_TRUE(forward);
  }

  platform::LineStore empty;
  EXPECT_EQ(platform::saveLines(empty, name), 0);
  EXPECT_EQ(contents(name), "");
}

// A write that fails part way (here the file size limit, which binds root
// too) leaves the file that was there as it was, and no temporary file.
TEST_F(LineSave, AFailureKeepsTheOldFile) {
  const std::string name = folder + "/messages.txt";
  std::ofstream(name) << "good\n";
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  // Small blocks, so that the text is still being made when a write fails.
  const int error = platform::saveLines(store, name, {}, 4096);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(contents(name), "good\n");
  EXPECT_EQ(std::system(("test $(ls -A " + folder + " | wc -l) -eq 1").c_str()), 0);

  EXPECT_EQ(platform::saveLines(store, folder + "/no/such/folder.txt"), ENOENT);
  EXPECT_EQ(platform::saveLines(store, "/dev/full"), ENOSPC);
}

}  // namespace

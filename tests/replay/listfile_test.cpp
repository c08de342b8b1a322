// The list file as the user meets it: what a run does to a file already under
// the name, and to pipes, when the run cannot finish or is not alone.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "replayrun.h"

namespace {

using namespace std::chrono_literals;

const std::string oldList = "the user's own list\n";

// Generate to lastOrder listing to file; the Messages lines go to NAME.messages.
std::string listScript(const std::string& lastOrder, const std::string& file,
                       const std::string& name) {
  return "set tomax " + lastOrder + "\nset sshow File\nset tfile " + file +
         "\nclick Generate\nsave-messages @OUT@/" + name + ".messages\n";
}

std::vector<std::string> hiddenFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name[0] == '.' && name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

long long fileSize(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 ? status.st_size : -1;
}

int countOf(const std::string& text, const std::string& line) {
  int count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
    const bool whole = (at == 0 || text[at - 1] == '\n') &&
                       (at + line.size() == text.size() || text[at + line.size()] == '\n');
    count += whole ? 1 : 0;
  }
  return count;
}

// Opens a FIFO for reading, so that a writer can open it, then reads a few
// bytes once the writer has come and goes away. The replay program must not
// inherit the reading end, or the FIFO would never lose its reader.
class BriefReader {
 public:
  explicit BriefReader(const std::string& fifo)
      : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this] { read(); }) {}
  ~BriefReader() { thread_.join(); }

 private:
  void read() {
    char buffer[100];
    std::size_t got = 0;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (fd_ >= 0 && got < sizeof buffer && std::chrono::steady_clock::now() < until) {
      const ssize_t done = ::read(fd_, buffer, sizeof buffer - got);
      if (done > 0) {
        got += static_cast<std::size_t>(done);
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    if (fd_ >= 0) close(fd_);
  }

  int fd_;
  std::thread thread_;
};

}  // namespace

// A run that cannot write the whole list says so once, never "Results saved",
// goes on with the catalogue, and leaves a file that was there as it was.
TEST(ListFileSafety, AFailedRunKeepsTheProgramAndTheOldFile) {
  enum Target { OldFile, FifoWithoutReader, FifoReadBriefly };
  struct Case {
    const char* what;
    Target target;
    const char* lastOrder;
    const char* shellSetup;
    const char* reason;     // of the failure line, or null for none
    const char* lastTypes;  // the last order's line in the Messages window, or null
    const char* err;
  };
  const Case cases[] = {
      {"a FIFO without a reader", FifoWithoutReader, "8", "", "No such device or address",
       "12 types.", ""},
      {"a FIFO whose reader goes away", FifoReadBriefly, "14", "", "Broken pipe", "2282 types.",
       ""},
      {"Last order not a number", OldFile, "abc", "", nullptr, nullptr,
       "error: Last order: 'abc' is not a valid integer value\n"},
      // The file size limit fails a write part way, as a full disk does.
      {"a write failing part way", OldFile, "14", "ulimit -f 64", "File too large",
       "2282 types.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = replayFolder();
    ASSERT_FALSE(folder.empty());
    const std::string file = folder + "/list.txt";
    std::optional<BriefReader> reader;
    if (c.target == OldFile) {
      std::FILE* out = std::fopen(file.c_str(), "w");
      ASSERT_NE(out, nullptr);
      std::fputs(oldList.c_str(), out);
      std::fclose(out);
    } else {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      if (c.target == FifoReadBriefly) reader.emplace(file);
    }
    const ReplayRun run =
        runReplayIn(folder, listScript(c.lastOrder, file, "run"), "run", c.shellSetup, 60);
    reader.reset();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    const std::string messages = readFile(folder + "/run.messages");
    EXPECT_EQ(messages.find("Results saved"), std::string::npos) << messages;
    if (c.reason != nullptr) {
      const std::string failure =
          "Cannot write the list file \"" + file + "\": " + std::string(c.reason);
      EXPECT_EQ(countOf(messages, failure), 1) << messages;
    }
    if (c.lastTypes != nullptr) {
      EXPECT_EQ(countOf(messages, c.lastTypes), 1) << messages;
    }
    if (c.target == OldFile) {
      EXPECT_EQ(readFile(file), oldList);
    }
    EXPECT_EQ(hiddenFiles(folder), std::vector<std::string>());
  }
}

// A kill leaves what the run wrote only under a hidden name beside the file.
TEST(ListFileSafety, AKilledRunLeavesTheOldFile) {
  const std::string folder = replayFolder();
  ASSERT_FALSE(folder.empty());
  const std::string file = folder + "/list.txt";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(oldList.c_str(), out);
    std::fclose(out);
  }
  // Past the table limit, listing on: seconds of writing, a gigabyte and more.
  const pid_t pid =
      startReplay(folder, "set sabort off\n" + listScript("20", file, "run"), "run");
  ASSERT_GT(pid, 0);
  std::vector<std::string> hidden;
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < until) {
    hidden = hiddenFiles(folder);
    if (hidden.size() == 1 && fileSize(folder + "/" + hidden[0]) >= (1 << 20)) break;
    if (fileSize(file) != static_cast<long long>(oldList.size())) break;  // written in place
    std::this_thread::sleep_for(1ms);
  }
  kill(pid, SIGKILL);
  const ReplayRun run = finishReplay(pid, folder, "run");
  EXPECT_EQ(run.status, -1);
  ASSERT_EQ(hidden.size(), 1u) << "no list was being written";
  EXPECT_EQ(hidden[0].rfind(".list.txt.", 0), 0u) << hidden[0];
  EXPECT_EQ(hiddenFiles(folder), hidden) << "the run was not killed part way";
  EXPECT_EQ(readFile(file), oldList);
  std::remove((folder + "/" + hidden[0]).c_str());
}

// Each run has a file of its own until it is done: of two runs on one name,
// the last to finish leaves its whole list, and neither is told it failed.
TEST(ListFileSafety, OfTwoRunsOnOneFileOneWholeListRemains) {
  const std::string folder = replayFolder();
  ASSERT_FALSE(folder.empty());
  const std::string shared = folder + "/shared.txt";
  // The first run then lists again to a file of its own, to compare with.
  const pid_t first = startReplay(
      folder, listScript("18", shared, "a") + "set tfile @OUT@/a.txt\nclick Generate\n", "a");
  // The second starts while the first is writing.
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < until) {
    const std::vector<std::string> hidden = hiddenFiles(folder);
    if (fileSize(hidden.empty() ? shared : folder + "/" + hidden[0]) >= (1 << 20)) break;
    std::this_thread::sleep_for(1ms);
  }
  const pid_t second = startReplay(folder, listScript("16", shared, "b"), "b");
  const ReplayRun a = finishReplay(first, folder, "a");
  const ReplayRun b = finishReplay(second, folder, "b");
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  for (const char* name : {"a", "b"}) {
    EXPECT_EQ(countOf(readFile(folder + "/" + name + ".messages"),
                      "Results saved in file " + shared),
              1)
        << name;
  }
  const std::string list = readFile(shared);
  const std::string listA = readFile(folder + "/a.txt");
  // The list to 16 is the list to 18 up to order 17.
  const std::size_t order17 = listA.find("Order 17\n");
  ASSERT_NE(order17, std::string::npos);
  EXPECT_TRUE(list == listA || list == listA.substr(0, order17))
      << "a list of " << list.size() << " bytes";
  EXPECT_EQ(hiddenFiles(folder), std::vector<std::string>());
  for (const char* name : {"/shared.txt", "/a.txt"}) std::remove((folder + name).c_str());
}

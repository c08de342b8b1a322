#include "platform/outputfile.h"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using platform::OutputFile;

namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ::testing::TempDir() + "quorvane-output-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  }
  void TearDown() override { std::system(("rm -rf " + folder_).c_str()); }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  static void put(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool exists(const std::string& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0;
  }
  static mode_t mode(const std::string& file) {
    struct stat status {};
    lstat(file.c_str(), &status);
    return status.st_mode & 07777;
  }
  // Every name in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    if (DIR* dir = opendir(folder_.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") result.push_back(name);
      }
      closedir(dir);
    }
    std::sort(result.begin(), result.end());
    return result;
  }

  std::string folder_;
};

void write(OutputFile& file, const std::string& text) {
  ASSERT_EQ(platform::writeAll(file.fd(), text.data(), text.size()), 0);
}

}  // namespace

TEST_F(OutputFileTest, TheOldFileStaysUntilCommit) {
  put(path("list.txt"), "old");
  OutputFile file(path("list.txt"));
  ASSERT_EQ(file.error(), 0);
  EXPECT_FALSE(file.direct());
  write(file, "new");
  EXPECT_EQ(read(path("list.txt")), "old");
  const std::vector<std::string> during = names();
  ASSERT_EQ(during.size(), 2u);
  EXPECT_EQ(during[0].rfind(".list.txt.", 0), 0u) << during[0];
  EXPECT_EQ(file.commit(), 0);
  EXPECT_EQ(read(path("list.txt")), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"list.txt"});
}

// However the file is given up, nothing of it stays, and the old file is whole.
TEST_F(OutputFileTest, AnAbandonedFileLeavesWhatWasThere) {
  for (const bool existed : {true, false}) {
    for (const bool byDestructor : {true, false}) {
      SCOPED_TRACE(std::string(existed ? "over a file" : "new") +
                   (byDestructor ? ", destroyed" : ", abandoned"));
      std::remove(path("list.txt").c_str());
      if (existed) put(path("list.txt"), "old");
      {
        OutputFile file(path("list.txt"));
        write(file, "new");
        if (!byDestructor) file.abandon();
      }
      EXPECT_EQ(names(),
                existed ? std::vector<std::string>{"list.txt"} : std::vector<std::string>{});
      if (existed) {
        EXPECT_EQ(read(path("list.txt")), "old");
      }
    }
  }
}

// A new file gets what a plain create gives; a replaced one keeps its mode.
TEST_F(OutputFileTest, ModesAreThoseOfACreateOrOfTheOldFile) {
  const mode_t mask = umask(027);
  put(path("old.txt"), "old");
  chmod(path("old.txt").c_str(), 0604);
  for (const char* name : {"new.txt", "old.txt"}) {
    OutputFile file(path(name));
    write(file, "new");
    EXPECT_EQ(file.commit(), 0);
  }
  umask(mask);
  EXPECT_EQ(mode(path("new.txt")), 0640u);
  EXPECT_EQ(mode(path("old.txt")), 0604u);
}

TEST_F(OutputFileTest, ALinkStaysAndTheFileItLeadsToIsReplaced) {
  put(path("real.txt"), "old");
  ASSERT_EQ(symlink("real.txt", path("link.txt").c_str()), 0);
  OutputFile file(path("link.txt"));
  write(file, "new");
  EXPECT_EQ(file.commit(), 0);
  struct stat status {};
  ASSERT_EQ(lstat(path("link.txt").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(read(path("real.txt")), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

// The name is taken by a folder while the file is written: the rename fails,
// is reported, and the written file goes.
TEST_F(OutputFileTest, ACommitThatFailsLeavesNoTemporaryFile) {
  OutputFile file(path("list.txt"));
  write(file, "new");
  ASSERT_EQ(mkdir(path("list.txt").c_str(), 0755), 0);
  EXPECT_EQ(file.commit(), EISDIR);
  EXPECT_EQ(names(), std::vector<std::string>{"list.txt"});
  EXPECT_EQ(file.commit(), EBADF);
}

// Runs body in a child process that may write the file but cannot add one to
// the folder (mode 555; as user nobody when the test runs as root, whom no
// mode stops), under a file size limit, which fails a write as a full disk
// does. The child's exit status is what body returns.
int inFolderWithoutRoom(const std::string& folder, rlim_t limit, const std::function<int()>& body) {
  if (chmod(folder.c_str(), 0555) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
      _exit(255);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(255);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.c_str(), 0755);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Where the folder can take no temporary file the file is rewritten in
// place, whole: the new content's size is reserved on it first, and where
// there is no room the old file stays as it was, whether the content was
// whole in memory or written bit by bit.
TEST_F(OutputFileTest, AFileRewrittenInPlaceIsWholeOrAsItWas) {
  const std::string old(8893, 'o');
  const struct {
    const char* what;
    bool known;  // the whole size given at the start
    std::size_t size;
    int error;
  } cases[] = {
      {"whole, larger than the room", true, 100000, EFBIG},
      {"streamed, larger than the room", false, 100000, EFBIG},
      {"whole, shorter than the old file", true, 3000, 0},
      {"whole, longer than the old file", true, 20000, 0},
      {"streamed, shorter than the old file", false, 3000, 0},
      {"streamed, longer than the old file", false, 20000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = path("list.txt");
    put(name, old);
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    struct stat before {};
    stat(name.c_str(), &before);
    const std::string content(c.size, 'n');
    const int error = inFolderWithoutRoom(folder_, 65536, [&] {
      if (c.known) return platform::writeWholeFile(name, content);
      OutputFile file(name);
      if (file.error() != 0) return file.error();
      if (!file.direct()) return 254;  // not in place: the folder took a file
      if (const int e = platform::writeAll(file.fd(), content.data(), content.size()); e != 0) {
        return e;
      }
      return file.commit();
    });
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(read(name) == (c.error == 0 ? content : old)) << read(name).size() << " bytes";
    struct stat after {};
    stat(name.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(names(), std::vector<std::string>{"list.txt"});
  }
}

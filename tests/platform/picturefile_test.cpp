/*
 * Checks how a file name selects a picture's format, how a title turns into a file name, and that
 * writing a picture either replaces the old file whole or leaves it alone. The fixture puts its
 * own function in the shared render hook, so the bytes that reach the file are known and a failure
 * can be ordered through a flag. Each fixture test works in a new temporary folder that is removed
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/outputfile.h"
#include "platform/picture.h"
#include "support/files.h"

using platform::Picture;
using platform::PictureFile;
using platform::PictureFormat;

namespace {

void writeText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

TEST(PictureFormat, IsTheExtensionInAnyCase) {
  const struct {
    const char* name;
    // Empty where the name has no known ending. Only the end of the last path part counts, so
    // "maps.png.txt" and "pictures.png/maps" both give none.
    std::optional<PictureFormat> format;
  } cases[] = {
      {"maps.png", PictureFormat::png},         {"MAPS.PNG", PictureFormat::png},
      {"a/b.c/strips.svg", PictureFormat::svg}, {"order 12.Pdf", PictureFormat::pdf},
      {"maps.png.txt", std::nullopt},           {"maps", std::nullopt},
      {"pictures.png/maps", std::nullopt},      {"maps.", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::pictureFormatOf(c.name), c.format) << c.name;
}

TEST(PictureName, SaysWhatThePictureShows) {
  EXPECT_EQ(platform::pictureNameFor("Order 10: #1 - #25"), "order-10-1-25");
  EXPECT_EQ(platform::pictureNameFor("#30 (n=9 #8): 7515464"), "30-n-9-8-7515464");
  EXPECT_EQ(platform::pictureNameFor("Quorvane"), "quorvane");
  // With no letter or digit to keep, the name falls back to a fixed word instead of coming out
  // empty.
  EXPECT_EQ(platform::pictureNameFor(" :: "), "quorvane");
}

// The render hook stands in for the toolkit: it makes "FORMAT SCALE" as the
// file's bytes, or fails when told to.
class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::string(::testing::TempDir()) + "quorvane-pictures-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so folder holds the usable path from
    // here on.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    platform::pictureHooks().render = [this](const Picture&, PictureFormat format,
                                             const PictureFile& file, int fd, std::string& reason) {
      // A failure comes part way, after some bytes are written.
      const std::string bytes =
          std::to_string(static_cast<int>(format)) + " " + std::to_string(file.scale);
      if (platform::writeAll(fd, bytes.data(), bytes.size()) != 0) return false;
      if (failRender) {
        reason = "no room for it";
        return false;
      }
      return true;
    };
  }
  void TearDown() override {
    // The hook captured this fixture, so it must not outlive it.
    platform::pictureHooks() = {};
    std::system(("rm -rf '" + folder + "'").c_str());
  }
  // Gives an empty string on success, otherwise the reason for the failure.
  std::string write(const std::string& name, int scale = 1) {
    return platform::writePictureFile(Picture{&drawing, "caption"}, PictureFile{name, scale});
  }

  std::string folder;
  platform::DisplayList drawing{10, 10};
  bool failRender = false;
};

TEST_F(PictureFileTest, WritesWhatTheFormatMakesInPlaceOfTheOldFile) {
  const std::string name = folder + "/maps.PNG";
  // Longer than the new bytes, so a tail left by writing over it would show.
  writeText(name, "an older picture, longer than the new one");
  EXPECT_EQ(write(name, 4), "");
  EXPECT_EQ(readFile(name), "0 4");
  EXPECT_EQ(write(folder + "/maps.svg"), "");
  EXPECT_EQ(readFile(folder + "/maps.svg"), "1 1");
}

TEST_F(PictureFileTest, AFailureLeavesTheOldFileAsItWas) {
  const std::string name = folder + "/maps.pdf";
  writeText(name, "the older picture");
  failRender = true;
  EXPECT_EQ(write(name), "no room for it");
  EXPECT_EQ(readFile(name), "the older picture");
  EXPECT_EQ(write(folder + "/new.svg"), "no room for it");
  // Counts hidden entries too: only maps.pdf may remain after the two failed writes.
  EXPECT_EQ(std::system(("test $(ls -A '" + folder + "' | wc -l) -eq 1").c_str()), 0)
      << "a file is left behind";

  failRender = false;
  EXPECT_EQ(write(folder + "/maps.txt"), "the name must end in .png, .svg or .pdf");
  EXPECT_EQ(write(folder + "/missing/maps.png"), "No such file or directory");
  ASSERT_EQ(mkdir((folder + "/taken.png").c_str(), 0755), 0);
  EXPECT_EQ(write(folder + "/taken.png"), "Is a directory");
  EXPECT_EQ(write(""), "the name must end in .png, .svg or .pdf");
}

}  // namespace

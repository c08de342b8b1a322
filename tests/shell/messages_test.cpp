/*
 * Works the Messages window's menu inside the test process, with the save dialog and the help
 * window replaced by hooks. A test sets the answer the dialog is to give, chooses a menu item, and
 * then compares the log, the file written and the errors gathered by the test base. Each test has
 * its own temporary folder, made after the base has set up the windows and removed before it takes
 * them down.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "platform/application.h"
#include "platform/helpdocument.h"
#include "platform/keys.h"
#include "support/files.h"
#include "support/programtest.h"

namespace {

// The Messages window's own commands, chosen from its menu as the user does.
class MessagesCommands : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // mkdtemp writes the real name over the X's, so the pattern has to be an array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quorvane-messages-XXXXXX";
    folder = mkdtemp(pattern);
    // The hook looks at answer when the dialog opens, so a test can change it between two
    // commands. With no answer it returns false, which stands for Cancel.
    fmessages->SaveDialog1.runner = [this](const platform::SaveDialog&, std::string& chosen) {
      if (!answer) return false;
      chosen = *answer;
      return true;
    };
  }
  void TearDown() override {
    std::system(("rm -rf " + folder).c_str());
    ProgramTest::TearDown();
  }
  void choose(const std::string& item) {
    run([&] { fmessages->menu2.choose(item); });
  }

  std::string folder;
  std::optional<std::string> answer;  // what the save dialog answers
};

TEST_F(MessagesCommands, SaveMessagesWritesWhereTheDialogSays) {
  generate(6, listScreen);
  // Taken before the save, as the text the file must hold.
  const std::vector<std::string> lines = messages();
  answer = folder + "/log.txt";
  choose("Save messages...");
  std::string expected;
  for (const auto& line : lines) expected += line + "\n";
  EXPECT_EQ(readFile(*answer), expected);
  // A save that works adds no line of its own to the log, so the count is the same as before.
  EXPECT_EQ(messages().size(), lines.size());
  EXPECT_EQ(fmessages->SaveDialog1.fileName, *answer);

  // Cancelled, it writes nothing; a name that cannot be written is one line.
  answer.reset();
  choose("Save messages...");
  EXPECT_EQ(messages().size(), lines.size());
  answer = folder + "/missing/log.txt";
  choose("Save messages...");
  // The failure is the last line of the log, and no error box is shown for it.
  EXPECT_EQ(messages().back(),
            "Cannot write the messages file \"" + *answer + "\": No such file or directory");
  EXPECT_TRUE(errors.empty());
}

TEST_F(MessagesCommands, ClearEmptiesTheLogWhichGoesOnAfterwards) {
  generate(5, listScreen);
  // Selected first, so that Clear has a selection to drop along with the text it covered.
  fmessages->tty1.selectAll();
  choose("Clear");
  EXPECT_EQ(messageCount(), 0u);
  EXPECT_FALSE(fmessages->tty1.hasSelection());
  generate(4, listScreen);
  // The new run's first line is also the log's first, so nothing of the cleared text came back.
  EXPECT_EQ(messages().front(), "Starting:");
}

TEST_F(MessagesCommands, F1OnAnyWindowAndTheMenuOpenTheHelp) {
  std::vector<std::string> shown;
  platform::application().helpDisplay = [&](const platform::HelpDocument& document) {
    shown.push_back(document.caption);
  };
  // The casts give the three pointers one common type, which a braced list in a for loop needs.
  for (platform::Form* form :
       {static_cast<platform::Form*>(fmain), static_cast<platform::Form*>(fmessages),
        static_cast<platform::Form*>(fparameters)}) {
    run([form] { form->keyDown(platform::vkF1, 0); });
  }
  run([] { fmain->menu1.choose("Help"); });
  // The hook refers to the local vector, so it is taken out before the test returns.
  platform::application().helpDisplay = nullptr;
  // Three windows with F1 and one menu command make four.
  EXPECT_EQ(shown, std::vector<std::string>(4, "Quorvane help"));
}

}  // namespace

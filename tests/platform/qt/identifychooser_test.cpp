// The Identify dialog's widgets: the fields reach the program, the matches
// fill the list and selecting one shows it, a failure is said in the dialog.
#include "platform/qt/identifychooser.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TEST(IdentifyChooser, ListsTheMatchesShowsTheSelectedOneAndSaysWhatWentWrong) {
  platform::IdentifyDialog dialog("IdentifyDialog1");
  dialog.entry = {"101", "", ""};
  platform::IdentifyEntry asked;
  std::vector<int> shown;
  dialog.onIdentify = [&](const platform::IdentifyEntry& entry) {
    asked = entry;
    platform::IdentifyAnswer answer;
    if (entry.front.empty()) {
      answer.matches = {"#1 (n=3 #1): 0", "#36 (n=9 #14): 7463314"};
    } else {
      answer.failure = "Not found: the back faces are missing.";
    }
    return answer;
  };
  dialog.onSelect = [&](int k) { shown.push_back(k); };

  platform::qt::IdentifyChooser chooser(dialog);
  EXPECT_EQ(chooser.digitsEdit()->text(), "101");
  chooser.digitsEdit()->setText("101010101");
  chooser.identifyButton()->click();
  EXPECT_EQ(asked.digits, "101010101");
  ASSERT_EQ(chooser.matchList()->count(), 2);
  EXPECT_EQ(chooser.matchList()->currentRow(), 0);
  chooser.matchList()->setCurrentRow(1);
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));
  EXPECT_TRUE(chooser.failureLabel()->isHidden());

  chooser.frontEdit()->setText("12 3");
  chooser.identifyButton()->click();
  EXPECT_EQ(asked.front, "12 3");
  EXPECT_EQ(chooser.matchList()->count(), 0);
  EXPECT_FALSE(chooser.failureLabel()->isHidden());
  EXPECT_EQ(chooser.failureLabel()->text().toStdString(), "Not found: the back faces are missing.");
  // What was typed stays for the next time.
  EXPECT_EQ(dialog.entry.front, "12 3");
}

/*
 * Checks the windows a user meets first by driving their controls through the global forms: what a
 * number field does when it is left, the values at start, the banner, the menu and the help. The
 * field tests follow one path: set the text, send the exit event through run, then compare the
 * field and the collected errors. Those lists are compared whole, so a loop clears the one it
 * needs before each round. The help test walks the live menu and control list and asks the help
 * document for each name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "shell/help.h"
#include "shell/program.h"
#include "support/programtest.h"

using Parameters = ProgramTest;

// Leaving a field pulls a number outside its range to the nearer bound: 3 to 21 for tomax, 1 to
// 400 for tnumber, at least 1 for tview. The range of torder runs from 3 to whatever tomax holds,
// so 12 becomes 8 when tomax is 8. A number inside the range keeps its spelling, as 07 and +6
// show.
TEST_F(Parameters, ValidationKeepsNumberFieldsInRange) {
  struct Case {
    platform::Edit Tfparameters::*field;
    // Goes into tomax first, as the upper bound for torder; empty leaves tomax alone.
    std::string lastOrder;
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {&Tfparameters::tomax, "", "25", "21"},   {&Tfparameters::tomax, "", "2", "3"},
      {&Tfparameters::tomax, "", "-5", "3"},    {&Tfparameters::tomax, "", "07", "07"},
      {&Tfparameters::torder, "8", "12", "8"},  {&Tfparameters::torder, "8", "1", "3"},
      {&Tfparameters::torder, "8", "+6", "+6"}, {&Tfparameters::tnumber, "", "401", "400"},
      {&Tfparameters::tnumber, "", "0", "1"},   {&Tfparameters::tnumber, "", "-3", "1"},
      {&Tfparameters::tview, "", "0", "1"},     {&Tfparameters::tview, "", "5000", "5000"},
  };
  for (const auto& c : cases) {
    if (!c.lastOrder.empty()) fparameters->tomax.setText(c.lastOrder);
    platform::Edit& field = fparameters->*c.field;
    field.setText(c.typed);
    run([&field] { field.exit(); });
    EXPECT_EQ(field.text(), c.expected) << field.name() << " " << c.typed;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(Parameters, NonIntegerTextIsReportedAndKept) {
  // None of these reads as an int: "12 " ends in a space, 2147483648 is one more than an int
  // holds, and +-1 has two signs.
  const std::vector<std::string> texts = {"abc", "", "12 ", "1e3", "2147483648", "--1", "+-1"};
  for (const auto& text : texts) {
    errors.clear();
    fparameters->tnumber.setText(text);
    run([] { fparameters->tnumber.exit(); });
    EXPECT_EQ(errors, std::vector<std::string>{"'" + text + "' is not a valid integer value"});
    EXPECT_EQ(fparameters->tnumber.text(), text);
  }
  // The error names the field that holds the text, by its label.
  for (platform::Edit* field :
       {&fparameters->tomax, &fparameters->torder, &fparameters->tnumber, &fparameters->tview}) {
    errorFields.clear();
    field->setText("x");
    run([field] { field->exit(); });
    EXPECT_EQ(errorFields, std::vector<std::string>{field->label()});
    // 4 is within the range of all four fields, and it must be back in tomax before torder is
    // left, because torder takes its upper bound from there.
    field->setText("4");
  }
  // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would be a
  // literal of a wider type.
  EXPECT_EQ(platform::strToInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(platform::strToInt("+17"), 17);
}

TEST_F(Parameters, OrderToViewIsCheckedOnlyWhenLeft) {
  fparameters->tomax.setText("8");
  fparameters->torder.setText("8");
  run([] { fparameters->torder.exit(); });
  // Lowering tomax to 5 leaves torder at 8, above its bound, because only leaving torder itself
  // compares the two.
  fparameters->tomax.setText("5");
  run([] { fparameters->tomax.exit(); });
  EXPECT_EQ(fparameters->torder.text(), "8");
}

TEST_F(Parameters, StartsWithTheDefaults) {
  EXPECT_EQ(fparameters->tomax.text(), "10");
  EXPECT_EQ(fparameters->tnumber.text(), "25");
  EXPECT_EQ(fparameters->tfile.text(), "quorvane.out");
  EXPECT_EQ(fparameters->torder.text(), "10");
  EXPECT_EQ(fparameters->tview.text(), "1");
  EXPECT_EQ(fparameters->sview.itemIndex(), 0);
  EXPECT_EQ(fparameters->scomplete.itemIndex(), 0);
  EXPECT_EQ(fparameters->sshow.itemIndex(), 3);
  EXPECT_TRUE(fparameters->sbacknumbers.checked());
  EXPECT_TRUE(fparameters->sshowlines.checked());
  EXPECT_TRUE(fparameters->snodes.checked());
  EXPECT_TRUE(fparameters->sabort.checked());
  EXPECT_FALSE(fparameters->sfaces.checked());
  EXPECT_EQ(fparameters->controls().size(), 20u);
  EXPECT_EQ(fparameters->controls().front()->name(), "tomax");
  EXPECT_EQ(fparameters->controls().back()->name(), "sabort");
  // The strip drawing takes the height of its main face numbers from this font.
  const platform::Font& faces = fparameters->FontDialog1.font;
  EXPECT_EQ(faces.name, "MS Sans Serif");
  EXPECT_EQ(faces.height, 24);
  EXPECT_EQ(faces.color, platform::clBlack);
  EXPECT_EQ(fmain->caption(), "Quorvane");
  EXPECT_EQ(fmain->canvas1.width(), 1048);
  EXPECT_EQ(fmain->canvas1.height(), 742);
}

TEST_F(Parameters, BannerIsWrittenOnceAndShowsTheSideWindows) {
  EXPECT_FALSE(fmessages->visible());
  EXPECT_FALSE(fparameters->visible());
  fmain->activate();
  // The second activation must add nothing, since the whole message list is compared below.
  fmain->activate();
  EXPECT_EQ(messages(), (std::vector<std::string>{"Quorvane", "Version 1.0",
                                                  "Enumerates and draws hexaflexagon maps of "
                                                  "orders 3 to 21",
                                                  "Memory for the list: 46405240 (2C41678)"}));
  EXPECT_TRUE(fmessages->visible());
  EXPECT_TRUE(fparameters->visible());
}

TEST_F(Parameters, MenuShowsWindowsAndExits) {
  EXPECT_EQ(fmain->popupMenu(), &fmain->menu1);
  const auto& items = fmain->menu1.items;
  // Stops the test if the list is short, because the lines below index it and call back() without
  // checking.
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0].caption, "Parameters");
  EXPECT_EQ(items[1].caption, "Messages");
  EXPECT_EQ(items.back().caption, "Exit");
  const auto find = std::find_if(items.begin(), items.end(),
                                 [](const auto& item) { return item.caption == "Find map..."; });
  ASSERT_NE(find, items.end());
  EXPECT_EQ(find->shortcut, "Ctrl+F");
  const auto folding = std::find_if(items.begin(), items.end(), [](const auto& item) {
    return item.caption == "Folding template...";
  });
  ASSERT_NE(folding, items.end());
  EXPECT_EQ(folding->shortcut, "Ctrl+T");
  for (const auto& [caption, shortcut] :
       {std::pair{"Save picture...", "Ctrl+S"}, std::pair{"Print...", "Ctrl+P"}}) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const auto& i) { return i.caption == caption; });
    ASSERT_NE(item, items.end()) << caption;
    EXPECT_EQ(item->shortcut, shortcut);
  }
  EXPECT_EQ(items.back().shortcut, "Ctrl+Q");
  // Help comes before Exit, and F1 chooses it.
  const auto help = std::find_if(items.begin(), items.end(), [](const platform::MenuItem& item) {
    return item.caption == "Help";
  });
  ASSERT_NE(help, items.end());
  EXPECT_EQ(help->shortcut, "F1");

  fmessages->hide();
  fmain->menu1.choose("Messages");
  EXPECT_TRUE(fmessages->visible());
  // The count is compared with its value before the choice, since earlier steps may have raised
  // the window too.
  const int raised = fparameters->raiseCount();
  fmain->menu1.choose("Parameters");
  EXPECT_EQ(fparameters->raiseCount(), raised + 1);
  menuCommand(7);  // nothing

  bool ended = false;
  // Replaces the real end of the program, so that Exit sets a flag and the test process lives on.
  platform::application().terminator = [&ended] { ended = true; };
  fmessages->hide();
  fmain->menu1.choose("Exit");
  // The lambda refers to the local variable ended, so it is removed before that variable goes out
  // of scope.
  platform::application().terminator = nullptr;
  EXPECT_TRUE(ended);
}

TEST_F(Parameters, LogKeepsLongLinesWhole) {
  const std::string longText(1000, 'x');
  // The line is 1003 characters long with the number at its end, so a cut at any shorter length
  // would show.
  logLine("%s|%d", longText.c_str(), 42);
  EXPECT_EQ(messages().back(), longText + "|42");
}

TEST_F(Parameters, ViewBeforeGenerateAsksForIt) {
  run([] { fparameters->Button1.click(); });
  run([] { fmain->canvas1.paint(); });
  EXPECT_EQ(messages(), (std::vector<std::string>{"To initialize press Generate.",
                                                  "To initialize press Generate."}));
}

// Help has a line for every item of the menu, every control of the
// Parameters window and every key the main window reads.
TEST_F(Parameters, HelpNamesEveryMenuItemControlAndKey) {
  const platform::HelpDocument help = helpDocument();
  // A name counts as explained when it occurs anywhere in a term whose entry has text, so one term
  // may cover several names.
  const auto explained = [&help](const std::string& name) {
    for (const platform::HelpSection& section : help.sections) {
      for (const platform::HelpEntry& entry : section.entries) {
        if (entry.term.find(name) != std::string::npos && !entry.text.empty()) return true;
      }
    }
    return false;
  };
  for (const platform::MenuItem& item : fmain->menu1.items) {
    EXPECT_TRUE(explained(item.caption)) << item.caption;
  }
  for (const platform::Control* control : fparameters->controls()) {
    // Each kind of control keeps its visible words in a different accessor. A new kind needs its
    // own cast here, because a name left empty is found in any term.
    std::string name;
    if (const auto* edit = dynamic_cast<const platform::Edit*>(control)) name = edit->label();
    if (const auto* box = dynamic_cast<const platform::CheckBox*>(control)) name = box->caption();
    if (const auto* group = dynamic_cast<const platform::RadioGroup*>(control)) {
      name = group->caption();
    }
    if (const auto* button = dynamic_cast<const platform::Button*>(control)) {
      name = button->caption();
    }
    EXPECT_TRUE(explained(name)) << control->name();
  }
  // Each string must occur within one term exactly as written, so Home and End have to share an
  // entry with that comma between them.
  for (const char* key : {"Escape", "Home, End", "double click", "Page Up", "Enter", "Backspace",
                          "Flex...", "Export order as CSV..."}) {
    EXPECT_TRUE(explained(key)) << key;
  }
}

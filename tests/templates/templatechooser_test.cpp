#include "platform/qt/templatechooser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/quorvane1.h"
#include "platform/qt/savefolder.h"
#include "support/programtest.h"

class TemplateChooserTest : public ProgramTest {};

TEST_F(TemplateChooserTest, ShowsTheLastChoiceAndGivesTheNewOne) {
  const platform::TemplateDialog& dialog = fmain->TemplateDialog1;
  platform::qt::TemplateChooser chooser(dialog, {"25.5", 1, "/tmp/old.svg"});
  EXPECT_DOUBLE_EQ(chooser.sideBox()->value(), 25.5);
  EXPECT_EQ(chooser.sideBox()->minimum(), 10);
  EXPECT_EQ(chooser.sideBox()->maximum(), 150);
  const QList<QRadioButton*> papers = chooser.findChildren<QRadioButton*>();
  ASSERT_EQ(papers.size(), 2);
  EXPECT_EQ(papers[0]->text(), "A4");
  EXPECT_TRUE(papers[1]->isChecked());
  EXPECT_EQ(chooser.fileEdit()->text(), "/tmp/old.svg");

  // Typed past the range, the side stops at its end.
  chooser.sideBox()->setValue(400);
  papers[0]->setChecked(true);
  chooser.fileEdit()->setText(" /tmp/new.pdf ");
  const platform::TemplateChoice choice = chooser.chosen();
  EXPECT_EQ(choice.sideMm, "150");
  EXPECT_EQ(choice.paper, 0);
  EXPECT_EQ(choice.file, "/tmp/new.pdf");
  EXPECT_EQ(choice.bleedMm, "0");
}

// No bleed, or one from 1 to 3 mm: a value between none and the least
// becomes the least.
TEST_F(TemplateChooserTest, OffersNoBleedOrOneTo3mm) {
  platform::qt::TemplateChooser chooser(fmain->TemplateDialog1, {"40", 0, "/tmp/t.svg", "2.5"});
  EXPECT_DOUBLE_EQ(chooser.bleedBox()->value(), 2.5);
  EXPECT_EQ(chooser.bleedBox()->maximum(), 3);
  chooser.bleedBox()->setValue(0.5);
  EXPECT_EQ(chooser.chosen().bleedMm, "1");
  chooser.bleedBox()->setValue(0);
  EXPECT_EQ(chooser.chosen().bleedMm, "0");
  EXPECT_EQ(chooser.bleedBox()->text(), "None");
}

TEST_F(TemplateChooserTest, SavesOnlyWithAFileNameAndPutsABareNameInTheHomeFolder) {
  platform::qt::TemplateChooser chooser(fmain->TemplateDialog1, {"40", 0, "hexaflexagon-n7-1.pdf"});
  EXPECT_EQ(chooser.fileEdit()->text(), QDir::home().absoluteFilePath("hexaflexagon-n7-1.pdf"));
  EXPECT_TRUE(chooser.saveButton()->isEnabled());
  chooser.fileEdit()->setText("  ");
  EXPECT_FALSE(chooser.saveButton()->isEnabled());
  chooser.fileEdit()->setText("mine.svg");
  EXPECT_EQ(chooser.chosen().file, QDir::home().absoluteFilePath("mine.svg").toStdString());
  // A side that was never a number starts from the usual one.
  platform::qt::TemplateChooser fresh(fmain->TemplateDialog1, {"abc", 0, ""});
  EXPECT_DOUBLE_EQ(fresh.sideBox()->value(), 40);
  EXPECT_FALSE(fresh.saveButton()->isEnabled());
}

// A picture saved somewhere sends the next template there too, and back:
// the save dialogs share the folder last used.
TEST_F(TemplateChooserTest, StartsInTheFolderLastSavedIn) {
  EXPECT_EQ(platform::qt::saveFolder(), QDir::homePath());
  platform::qt::rememberSaveFolder("/tmp/pictures/grid.png");
  EXPECT_EQ(platform::qt::saveFolder(), "/tmp/pictures");
  platform::qt::TemplateChooser chooser(fmain->TemplateDialog1, {"40", 0, "hexaflexagon-n7-1.pdf"});
  EXPECT_EQ(chooser.fileEdit()->text(), "/tmp/pictures/hexaflexagon-n7-1.pdf");
}

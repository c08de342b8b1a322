#pragma once
#include "platform/form.h"
#include "platform/identifydialog.h"
#include "platform/paintbox.h"
#include "platform/popupmenu.h"
#include "platform/savedialog.h"
#include "platform/statusbar.h"
#include "platform/templatedialog.h"

// The main window: the drawing surface every view draws on, with the caption
// that names what it shows, and its popup menu. The shell connects its
// events to the commands.
class Tfmain : public platform::Form {
 public:
  Tfmain();

  platform::PaintBox canvas1;
  // The view shown and the last command's outcome.
  platform::StatusBar statusBar1{"statusBar1"};
  platform::PopupMenu menu1{"menu1"};
  // Asks for a folding template's triangle side, paper and file.
  platform::TemplateDialog TemplateDialog1;
  // Identifies a paper flexagon by its strip and faces.
  platform::IdentifyDialog IdentifyDialog1{"IdentifyDialog1"};
  // Asks where "Export order as CSV..." writes the order's list.
  platform::SaveDialog CsvDialog1{"CsvDialog1", "Export order as CSV", "",
                                  "CSV files (*.csv);;All files (*)"};
};

extern Tfmain* fmain;

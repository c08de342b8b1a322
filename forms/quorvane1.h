#pragma once
#include "platform/form.h"
#include "platform/paintbox.h"
#include "platform/popupmenu.h"
#include "platform/savedialog.h"
#include "platform/templatedialog.h"

// The main window: the drawing surface every view draws on, with the caption
// that names what it shows, and its popup menu. The shell connects its
// events to the commands.
class Tfmain : public platform::Form {
 public:
  Tfmain();

  platform::PaintBox canvas1;
  platform::PopupMenu menu1{"menu1"};
  // Asks for a folding template's triangle side, paper and file.
  platform::TemplateDialog TemplateDialog1;
  // Asks where "Export order as CSV..." writes the order's list.
  platform::SaveDialog CsvDialog1{"CsvDialog1", "Export order as CSV", "",
                                  "CSV files (*.csv);;All files (*)"};
};

extern Tfmain* fmain;

#pragma once
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/popupmenu.h"
#include "platform/savedialog.h"

// The Messages window: the log every command reports to. Its popup menu adds
// the window's commands to what the log itself offers (Copy, Select All,
// Find); the shell connects them.
class Tfmessages : public platform::Form {
 public:
  Tfmessages();

  platform::Memo tty1;
  platform::PopupMenu menu2{"menu2"};
  // Asks where "Save messages..." writes the log.
  platform::SaveDialog SaveDialog1{"SaveDialog1", "Save messages", "messages.txt",
                                   "Text files (*.txt);;All files (*)"};
};

extern Tfmessages* fmessages;

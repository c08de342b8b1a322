#pragma once
#include "platform/form.h"
#include "platform/memo.h"

// The Messages window: the log every command reports to.
class Tfmessages : public platform::Form {
 public:
  Tfmessages();

  platform::Memo tty1;
};

extern Tfmessages* fmessages;

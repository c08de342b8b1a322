#pragma once
#include <string>

#include "platform/templatedialog.h"

// The Folding template command of the main window's menu: asks the template
// dialog for the triangle's side, the paper and the file, and writes the
// folding template of the map at catalogue index `index`, the one in view
// (0 when none is). Bad input and a file that cannot be written are one line
// in the Messages window each, and an older file stays as it was.
void foldingTemplateCommand(int index);

// The command as it goes on once the dialog has answered.
void writeFoldingTemplate(int index, const platform::TemplateChoice& choice);

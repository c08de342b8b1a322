#pragma once
#include <QString>

namespace platform::qt {

// The folder the save dialogs (a picture, a folding template) start in: the
// one a file was last saved in by either during this run, else the user's
// home folder. A program started from a desktop menu may run in a folder
// that no one sees or may write to.
QString saveFolder();

// Remembers the folder of a file the user chose to save.
void rememberSaveFolder(const QString& file);

}  // namespace platform::qt

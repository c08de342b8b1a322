/*
 * Holds one folder in a static that both functions share; empty means none is remembered, and an
 * empty file name changes nothing.
 */
#include "platform/qt/savefolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform::qt {

namespace {

QString& lastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString saveFolder() { return lastFolder().isEmpty() ? QDir::homePath() : lastFolder(); }

void rememberSaveFolder(const QString& file) {
  if (!file.isEmpty()) lastFolder() = QFileInfo(file).absolutePath();
}

}  // namespace platform::qt

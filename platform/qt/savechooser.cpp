/*
 * Opens Qt's save dialog at the path already in `chosen` and replaces that with the picked one; a
 * cancelled dialog gives an empty name, so `chosen` stays unchanged.
 */
#include "platform/qt/savechooser.h"

#include <QApplication>
#include <QFileDialog>

namespace platform::qt {

std::function<bool(const SaveDialog& dialog, std::string& chosen)> saveDialogRunner() {
  return [](const SaveDialog& dialog, std::string& chosen) {
    const QString name = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QString::fromStdString(dialog.title),
        QString::fromStdString(chosen), QString::fromStdString(dialog.filter));
    if (name.isEmpty()) return false;
    chosen = name.toStdString();
    return true;
  };
}

}  // namespace platform::qt

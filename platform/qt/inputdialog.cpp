#include "platform/qt/inputdialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QStringList>

namespace platform::qt {

namespace {

// A prompt whose lines hold a tab is a table of two columns: an example and
// what it means. Other lines stand as they are.
QString promptText(const std::string& prompt) {
  const QString text = QString::fromStdString(prompt);
  if (!text.contains('\t')) return text;
  QString html = "<table cellspacing=\"2\">";
  for (const QString& line : text.split('\n')) {
    const QStringList cells = line.split('\t');
    html += "<tr>";
    for (const QString& cell : cells) html += "<td>" + cell.toHtmlEscaped() + "&nbsp;&nbsp;</td>";
    html += "</tr>";
  }
  return html + "</table>";
}

}  // namespace

InputQueryRunner inputDialogRunner() {
  return [](const std::string& caption, const std::string& prompt, std::string& value) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(promptText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(value));
    // Room for a strip with its face numbers.
    dialog.resize(520, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted) return false;
    value = dialog.textValue().toStdString();
    return true;
  };
}

}  // namespace platform::qt

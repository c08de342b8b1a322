#include "platform/qt/inputdialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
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
  return [](const std::string& caption, const std::string& prompt, const std::string& failure,
            std::string& value) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(caption));
    QString label = promptText(prompt);
    if (!failure.empty()) {
      // Rich text, so the prompt's table stays a table under it.
      label = "<p style=\"color:#b00000\"><b>" +
              QString::fromStdString(failure).toHtmlEscaped() + "</b></p>" +
              (label.startsWith("<table") ? label : "<p>" + label.toHtmlEscaped() + "</p>");
    }
    dialog.setLabelText(label);
    if (auto* text = dialog.findChild<QLabel*>()) text->setWordWrap(!failure.empty());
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

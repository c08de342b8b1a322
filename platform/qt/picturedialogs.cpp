/*
 * Asks the user where a picture goes, a file or a printer, and does the printing.
 * installPictureHooks puts these functions, with renderPicture, into the shared hook table.
 * choosePictureFile only fills in a PictureFile, whose scale and paper renderPicture reads later.
 * runPrintDialog sets up a printer and passes it to printPicture, which either writes a PDF file
 * or paints on the device. The file type last accepted is kept between calls in lastFilter.
 */
#include "platform/qt/picturedialogs.h"
#include "platform/qt/savefolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QFileDialog>
#include <QLocale>
#include <QPrintDialog>
#include <QStringList>
#include <cstring>
#include <iterator>

#include "platform/echotext.h"
#include "platform/qt/picturerender.h"

namespace platform::qt {

namespace {

// One row of the dialog's type list. The filter text is also the key by which a row is found
// again.
struct FileType {
  const char* filter;
  const char* suffix;
  int scale;
  // Empty where the type says nothing of paper; localPaper() then decides.
  std::optional<Paper> paper;
};

// The first row is the type a new run starts with. Filter texts must differ, since the three PNG
// rows share a suffix and only the text tells their scales apart.
const FileType fileTypes[] = {
    {"PNG image, 1x (*.png)", "png", 1, {}},
    {"PNG image, 2x (*.png)", "png", 2, {}},
    {"PNG image, 4x (*.png)", "png", 4, {}},
    {"SVG drawing (*.svg)", "svg", 1, {}},
    {"PDF document, A4 (*.pdf)", "pdf", 1, Paper::a4},
    {"PDF document, Letter (*.pdf)", "pdf", 1, Paper::letter},
};

// Compares the whole text and gives null when no row has it.
const FileType* typeOfFilter(const QString& filter) {
  for (const FileType& type : fileTypes) {
    if (filter == type.filter) return &type;
  }
  return nullptr;
}

// The file type the dialog showed last time in this run.
QString lastFilter;

}  // namespace

Paper localPaper() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::letter : Paper::a4;
}

// The name and labels in `file` are the dialog's starting values. On cancel it returns false with
// `file`, folder and type as they were.
bool choosePictureFile(PictureFile& file) {
  QFileDialog dialog(QApplication::activeWindow(), "Save picture");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const FileType& type : fileTypes) filters << type.filter;
  dialog.setNameFilters(filters);
  if (lastFilter.isEmpty()) {
    lastFilter = fileTypes[0].filter;
  }
  dialog.selectNameFilter(lastFilter);
  dialog.setDefaultSuffix(typeOfFilter(lastFilter)->suffix);
  // Without this, a name typed after switching from PNG to PDF would still get "png".
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    if (const FileType* type = typeOfFilter(f)) dialog.setDefaultSuffix(type->suffix);
  });
  dialog.setDirectory(saveFolder());
  // Without an extension, the name gets that of the type chosen last.
  dialog.selectFile(QString::fromStdString(file.name));
  // Qt's own dialog, so that it can carry the labels option under its fields.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* labels = new QCheckBox("Name each map under it: #INDEX (n=ORDER #NUMBER)", &dialog);
  labels->setChecked(file.labels);
  // Qt's own dialog lays its fields out in a grid; rowCount() is the first row below them.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(labels, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  file.labels = labels->isChecked();

  const QString chosen = dialog.selectedFiles().first();
  rememberSaveFolder(chosen);
  lastFilter = dialog.selectedNameFilter();
  const FileType* type = typeOfFilter(lastFilter);
  file.name = chosen.toStdString();
  // The extension decides the format; the type gives what only it can say.
  file.scale = type != nullptr ? type->scale : 1;
  // Also covers a name whose extension disagrees with the type: "plan.pdf" under a PNG type gets
  // the local paper.
  file.paper = type != nullptr && type->paper ? *type->paper : localPaper();
  return true;
}

// The picture must have a drawing. `reason` is set only when the outcome is failed.
PrintOutcome printPicture(const Picture& picture, QPrinter& printer, std::string& reason) {
  printer.setDocName(QString::fromStdString(picture.title));
  const std::string file = printer.outputFileName().toStdString();
  if (!file.empty()) {
    std::string bytes;
    // The document is made in memory first, so a failure in drawing it leaves the file untouched.
    if (!pdfDocument(picture, printer.pageLayout(), bytes, reason)) return PrintOutcome::failed;
    if (const int error = writeWholeFile(file, bytes); error != 0) {
      reason = "cannot write \"" + echoText(file) + "\": " + std::strerror(error);
      return PrintOutcome::failed;
    }
    return PrintOutcome::printed;
  }
  const std::string name = printer.printerName().toStdString();
  // Checked before painting, so that a missing printer is told apart from one that does not start.
  if (name.empty()) {
    reason = "there is no printer to print on";
    return PrintOutcome::failed;
  }
  if (!paintPictureOnDevice(picture, printer)) {
    reason = "the printer \"" + name + "\" could not be started";
    return PrintOutcome::failed;
  }
  return PrintOutcome::printed;
}

PrintOutcome runPrintDialog(const Picture& picture, std::string& reason) {
  QPrinter printer(QPrinter::HighResolution);
  // The printer's paper, turned the way the picture is, with the margins of
  // a saved page where the printer can print that far out.
  const QPageLayout layout = pageLayoutFor(*picture.drawing, localPaper());
  printer.setPageOrientation(layout.orientation());
  printer.setPageMargins(layout.margins(), layout.units());
  // The dialog changes `printer` itself, so printPicture sees the user's choices, print to file
  // included.
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle("Print");
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::cancelled;
  return printPicture(picture, printer, reason);
}

void installPictureHooks() {
  PictureHooks& hooks = pictureHooks();
  hooks.render = renderPicture;
  hooks.chooseFile = choosePictureFile;
  hooks.print = runPrintDialog;
}

}  // namespace platform::qt

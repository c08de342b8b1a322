/*
 * Exports the order in view to a CSV file: the command checks that an order is drawn and asks for
 * a name, then the writer runs the export inside a busy scope and logs its outcome.
 */
#include "shell/exportcommand.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "shell/program.h"
#include "viewer/orderexport.h"

void exportOrderCommand() {
  const ProgramState& state = programState();
  if (!state.drawn) {
    logText("No order in view yet: press Generate, then View.");
    return;
  }
  platform::SaveDialog& dialog = fmain->CsvDialog1;
  // The name still in the dialog is the starting point for the new suggestion.
  dialog.fileName = suggestedExportFile(dialog.fileName, state.drawn->order);
  if (!dialog.execute()) return;
  // The returned failure text is dropped here because the writer has already logged it.
  exportOrderAsCsv(dialog.fileName, state.drawn->order);
}

std::string exportOrderAsCsv(const std::string& file, int n) {
  const bool normalise = fparameters->snorm.checked();
  const platform::BusyScope busy;
  const std::string caption = "Exporting order " + std::to_string(n);
  const OrderExport done = exportOrder(
      programState().catalogue, n, file, RecordFormat::csv, normalise,
      [&](double fraction) { platform::application().progress(fraction, caption); });
  logText(done.line);
  return done.written ? std::string() : done.line;
}

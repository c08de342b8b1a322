/*
 * Writes the folding template of the first map in view, after asking for the options in a dialog
 * that keeps its choices between calls.
 */
#include "shell/foldingcommand.h"

#include "forms/messagelog.h"
#include "shell/statusline.h"
#include "forms/quorvane1.h"
#include "shell/program.h"
#include "templates/templatecommand.h"

void foldingTemplateCommand() {
  ProgramState& state = programState();
  // Index 0 stands for nothing drawn. The check below has to turn it down, because state.drawn is
  // dereferenced at the end.
  const int index = state.drawn ? state.drawn->firstIndex : 0;
  if (!templateMapInView(state.catalogue, index)) {
    tellOutcome(noMapInView);
    return;
  }
  platform::TemplateDialog& dialog = fmain->TemplateDialog1;
  // Another map gets a name of its own; the same map keeps the name chosen.
  if (index != state.lastTemplateIndex || dialog.choice.file.empty()) {
    dialog.choice.file = suggestedTemplateFile(state.catalogue, dialog.choice.file, index);
    // Remembered before the dialog runs, so cancelling it does not bring a new suggestion for the
    // same map.
    state.lastTemplateIndex = index;
  }
  if (!dialog.execute()) return;
  tellOutcome(
      writeFoldingTemplate(state.catalogue, index, state.drawn->options.normalise, dialog.choice));
}

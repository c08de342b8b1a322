#include "shell/findcommand.h"

#include <optional>

#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/inputquery.h"
#include "shell/program.h"
#include "shell/viewcommand.h"
#include "viewer/findmap.h"

void findMap() {
  std::string text = programState().lastFindText;
  if (!platform::inputQuery("Find map", findPrompt, text)) return;
  programState().lastFindText = text;
  findMapCommand(text);
}

void findMapCommand(const std::string& text) {
  const Catalogue& catalogue = programState().catalogue;
  FindOutcome outcome;
  {
    // Only a search through whole orders reports progress; from its first
    // report on the windows wait for it.
    std::optional<platform::BusyScope> busy;
    outcome = findMapText(catalogue, text, [&busy](double fraction, const std::string& caption) {
      if (!busy) busy.emplace();
      platform::application().progress(fraction, caption);
    });
  }
  for (const std::string& line : outcome.lines) logText(line);
  if (outcome.found != 0) {
    Tfparameters& form = *fparameters;
    setFieldValue(form.torder, catalogue.orderOfIndex(outcome.found));
    setFieldValue(form.tview, catalogue.numberInOrder(outcome.found));
    setFieldValue(form.tnumber, 1);
    viewMaps();
  }
  for (const std::string& line : outcome.linesAfter) logText(line);
}

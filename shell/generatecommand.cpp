/*
 * Runs a generation from the Parameters window's fields: it gathers the settings, lets a listener
 * pass the run's output to the log and the progress display, and afterwards puts the results that
 * concern the user back into the form and the status bar.
 */
#include "shell/generatecommand.h"

#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "shell/program.h"
#include "shell/statusline.h"

namespace {

// The Messages window and the progress display hear the run.
class LogListener : public GenerationListener {
 public:
  void line(const std::string& text) override {
    logText(text);
    // Only text lines are remembered; map lines go to the log without replacing the last message.
    last = text;
  }
  void mapLine(int index, int number, MapCode code) override { logMapLine(index, number, code); }
  void progress(double fraction, const std::string& caption) override {
    platform::application().progress(fraction, caption);
  }
  std::string last;  // what the run said last, for the status bar
};

}  // namespace

void generateCommand(const ScanMaker& makeScan) {
  const platform::BusyScope busy;
  const Tfparameters& form = *fparameters;
  const int list = form.sshow.itemIndex();
  GenerationSettings settings;
  // The choice for both sets this flag and the next, so the two outputs are independent.
  settings.listOnScreen = list == listScreen || list == listBoth;
  settings.listToFile = list == listFile || list == listBoth;
  settings.fileName = form.tfile.text();
  settings.abortAtLimit = form.sabort.checked();
  // A function, not a value, so the field is read when the run calls it.
  settings.lastOrder = [] { return fieldValue(fparameters->tomax); };

  LogListener listener;
  Catalogue& catalogue = programState().catalogue;
  // An empty makeScan selects the ordinary generation.
  const GenerationOutcome outcome = makeScan
                                        ? generateMapsWith(catalogue, settings, listener, makeScan)
                                        : generateMaps(catalogue, settings, listener);
  // A cutAtOrder of 0 means the run was not cut short, and the field keeps what the user typed.
  if (outcome.cutAtOrder != 0) setFieldValue(fparameters->tomax, outcome.cutAtOrder);
  if (!listener.last.empty()) setOutcome(listener.last);
}

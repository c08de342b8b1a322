/*
 * Runs map generation into one catalogue that all callers share. generateTo turns its arguments
 * into settings and gives the generator a listener that passes lines on to the log. Each run works
 * on that same catalogue, so a reference taken earlier still refers to it.
 */
#include "benchsetup.h"

#include "catalogue/generation.h"
#include "catalogue/maplineformat.h"
#include "support/straightgeneration.h"

namespace {

// Lines go to the log, when there is one, as the Messages window keeps them.
class LogListener : public GenerationListener {
 public:
  explicit LogListener(platform::Memo* log) : log_(log) {}
  void line(const std::string& text) override {
    if (log_ != nullptr) log_->add(text);
  }
  void mapLine(int index, int number, MapCode code) override {
    // Keeps the three values unformatted; readListingLines gives the log the format to read them
    // with.
    if (log_ != nullptr) log_->addPacked({index, number, code});
  }

 private:
  platform::Memo* log_;
};

}  // namespace

Catalogue& benchCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

void readListingLines(platform::Memo& log) { log.lines.format = mapLineFormat(); }

void generateTo(int lastOrder, bool abortAtLimit, bool straightforward, platform::Memo* log,
                const std::string& file) {
  GenerationSettings settings;
  // A null log and an empty file name each switch their listing off.
  settings.listOnScreen = log != nullptr;
  settings.listToFile = !file.empty();
  settings.fileName = file;
  settings.abortAtLimit = abortAtLimit;
  settings.lastOrder = [lastOrder] { return lastOrder; };
  LogListener listener(log);
  if (straightforward) {
    generateMapsWith(benchCatalogue(), settings, listener, straightforwardScan());
  } else {
    generateMaps(benchCatalogue(), settings, listener);
  }
}

#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What is typed into the Identify dialog: a paper strip's digits and the
// numbers on the fronts and the backs of its triangles.
struct IdentifyEntry {
  std::string digits;
  std::string front;
  std::string back;
};

// What the dialog shows once the program has looked.
struct IdentifyAnswer {
  std::string note;                  // a word on how the digits were taken
  std::vector<std::string> matches;  // one line per map matched, best first
  std::string failure;               // why nothing matched, in words; empty when something did
};

// "Identify a flexagon...": three fields, a list of the matches to step
// through, each shown as it is selected, and the failure in the dialog
// itself. The program supplies `onIdentify` and `onSelect`; the realisation
// supplies `runner`, which shows the dialog until it is closed and calls
// identify and select as the user asks. The entry is kept for the next time.
class IdentifyDialog {
 public:
  explicit IdentifyDialog(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  IdentifyEntry entry;
  IdentifyAnswer answer;
  int selected = -1;  // the match shown, -1 for none

  std::function<IdentifyAnswer(const IdentifyEntry&)> onIdentify;
  std::function<void(int)> onSelect;
  std::function<void(IdentifyDialog&)> runner;

  void execute() {
    if (runner) runner(*this);
  }

  // The Identify button: looks, and shows the best match at once.
  void identify(const IdentifyEntry& typed) {
    entry = typed;
    answer = onIdentify ? onIdentify(entry) : IdentifyAnswer{};
    selected = -1;
    select(0);
  }

  // A match chosen in the list; false when there is no such match.
  bool select(int k) {
    if (k < 0 || k >= static_cast<int>(answer.matches.size())) return false;
    selected = k;
    if (onSelect) onSelect(k);
    return true;
  }

 private:
  std::string name_;
};

}  // namespace platform

#pragma once
#include <functional>
#include <string>

namespace platform {

// A dialog that asks for the name of a file to write. The realisation
// supplies `runner`, which shows the dialog starting from `fileName` and
// returns true with the name chosen (after the user agreed to replace a file
// that is there).
class SaveDialog {
 public:
  SaveDialog(std::string name, std::string title, std::string fileName, std::string filter)
      : title(std::move(title)),
        fileName(std::move(fileName)),
        filter(std::move(filter)),
        name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  std::string title;
  std::string fileName;
  // Kinds of file offered, as "Text files (*.txt);;All files (*)".
  std::string filter;
  std::function<bool(const SaveDialog& dialog, std::string& chosen)> runner;

  bool execute() {
    if (!runner) return false;
    std::string chosen = fileName;
    if (!runner(*this, chosen)) return false;
    fileName = chosen;
    return true;
  }

 private:
  std::string name_;
};

}  // namespace platform

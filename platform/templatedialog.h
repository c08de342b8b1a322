#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the folding template dialog asks for. The side stays text so that
// what was typed reaches the command's check as typed.
struct TemplateChoice {
  std::string sideMm;
  int paper = 0;  // an index into the dialog's paper names
  std::string file;
  std::string bleedMm = "0";  // how far the colours run past the cut lines; 0 for none
};

// The folding template dialog: a triangle's side in millimetres within a
// range, a paper, a file and the bleed. The realisation supplies `runner`, which shows
// the dialog starting from the last choice and returns true with the new
// one; the choice is kept for the next time.
class TemplateDialog {
 public:
  TemplateDialog(std::string name, std::vector<std::string> papers, double minSideMm,
                 double maxSideMm, std::string defaultSideMm)
      : papers(std::move(papers)),
        minSideMm(minSideMm),
        maxSideMm(maxSideMm),
        name_(std::move(name)) {
    choice.sideMm = std::move(defaultSideMm);
  }
  const std::string& name() const { return name_; }

  const std::vector<std::string> papers;
  const double minSideMm;
  const double maxSideMm;
  // The bleed: none, or from the least to the most.
  double minBleedMm = 0;
  double maxBleedMm = 0;
  TemplateChoice choice;
  std::function<bool(TemplateChoice&)> runner;

  bool execute() {
    if (!runner) return false;
    TemplateChoice chosen = choice;
    if (!runner(chosen)) return false;
    choice = chosen;
    return true;
  }

 private:
  std::string name_;
};

}  // namespace platform

/*
 * Builds the main window: its constructor sizes the canvas to the client area, gives the template
 * dialog its papers and limits, and fills the popup menu. fmain starts null and the constructor
 * does not set it.
 */
#include "forms/quorvane1.h"

#include "forms/windowsizes.h"
#include "platform/paper.h"
#include "templates/templatecommand.h"
#include "templates/templateoptions.h"

Tfmain* fmain = nullptr;

namespace {

// Keeps the order of platform::paperSizes, so an index into these names is also an index into that
// table.
std::vector<std::string> paperNames() {
  std::vector<std::string> names;
  for (const platform::PaperSize& paper : platform::paperSizes) names.emplace_back(paper.name);
  return names;
}

}  // namespace

// The Form base is constructed before the members, which is why canvas1 can already take its size
// from bounds().
Tfmain::Tfmain()
    : Form("fmain", "Quorvane", {28, 154, 1064, 780}),
      canvas1("canvas1", clientArea(bounds())),
      TemplateDialog1("TemplateDialog1", paperNames(), minTemplateSideMm, maxTemplateSideMm,
                      defaultTemplateSideMm) {
  font = windowFont();
  TemplateDialog1.minBleedMm = minBleedMm;
  TemplateDialog1.maxBleedMm = maxBleedMm;
  addControl(canvas1);
  addControl(statusBar1);
  menu1.items = {
      {"Parameters1", "Parameters", {}, {}},
      {"Messages1", "Messages", {}, {}},
      {"SavePicture1", "Save picture...", {}, "Ctrl+S"},
      {"Print1", "Print...", {}, "Ctrl+P"},
      {"FoldingTemplate1", "Folding template...", {}, "Ctrl+T"},
      {"Findmap1", "Find map...", {}, "Ctrl+F"},
      {"Identify1", "Identify a flexagon...", {}, "Ctrl+I"},
      {"Flex1", "Flex...", {}, "Ctrl+E"},
      {"ExportCsv1", "Export order as CSV...", {}, {}},
      {"Help1", "Help", {}, "F1"},
      {"About1", "About", {}, {}},
      {"Exit1", "Exit", {}, "Ctrl+Q"},
  };
  setPopupMenu(menu1);
}

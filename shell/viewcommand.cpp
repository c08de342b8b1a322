#include "shell/viewcommand.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "shell/program.h"
#include "viewer/viewmaps.h"

namespace {

// Keeps a field within 1..count and writes a corrected value back; a value
// within is left as typed.
void keepWithinOrder(platform::Edit& field, int count) {
  const int value = fieldValue(field);
  if (count < value) {
    setFieldValue(field, count);
  } else if (value < 1) {
    setFieldValue(field, 1);
  }
}

void show(const DrawingReport& report) {
  if (!report.caption.empty()) fmain->setCaption(report.caption);
  for (const std::string& line : report.lines) logText(line);
}

}  // namespace

ViewOptions optionsFromFields() {
  const Tfparameters& form = *fparameters;
  ViewOptions options;
  options.show = form.sview.itemIndex();
  options.faceNumbers = form.sfaces.checked();
  options.normalise = form.snorm.checked();
  options.completeStrips = form.scomplete.itemIndex() == stripsComplete;
  options.back = form.sback.checked();
  options.backNumbers = form.sbacknumbers.checked();
  options.lines = form.sshowlines.checked();
  options.centreLines = form.scenter.checked();
  options.thinLines = form.sthin.checked();
  options.nodes = form.snodes.checked();
  options.faceFont = form.FontDialog1.font;
  return options;
}

void viewMaps() {
  const Catalogue& catalogue = programState().catalogue;
  if (!catalogue.ready) {
    logText(pressGenerate);
    return;
  }
  Tfparameters& form = *fparameters;
  const ViewOptions options = optionsFromFields();
  const int most = mostMapsWithFaceNumbers(options);
  if (most == 1) {
    // A whole strip with its face numbers is shown alone, whatever the field holds.
    setFieldValue(form.tnumber, 1);
  } else if (most > 0 && fieldValue(form.tnumber) > most) {
    setFieldValue(form.tnumber, most);
  }

  const int order = fieldValue(form.torder);
  const int count = viewedOrderCount(catalogue, order);
  // Order to view may name an order above the last Generate reached.
  if (count <= 0) {
    logText(orderNotGenerated(order));
    return;
  }
  keepWithinOrder(form.tnumber, count);
  keepWithinOrder(form.tview, count);
  const int number = fieldValue(form.tnumber);
  const int first = fieldValue(form.tview);
  showView(layOutView(catalogue, order, first, number, options, fmain->canvas1.width(),
                      fmain->canvas1.height()));
}

void showView(const ViewState& view) {
  ProgramState& state = programState();
  if (view.options.show == showStripLists) {
    show(listView(state.catalogue, view));
    return;
  }
  show(drawView(fmain->canvas1.canvas(), state.catalogue, view));
  state.drawn = view;
}

void repaintView() {
  ProgramState& state = programState();
  if (!state.catalogue.ready) {
    logText(pressGenerate);
    return;
  }
  if (!state.drawn) return;
  const ViewState view = layOutAgain(*state.drawn, fmain->canvas1.width(), fmain->canvas1.height());
  drawView(fmain->canvas1.canvas(), state.catalogue, view);
  state.drawn = view;
}

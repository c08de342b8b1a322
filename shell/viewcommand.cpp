/*
 * Carries out the View command and repaints. viewMaps reads the Parameters fields, corrects them,
 * lays out a ViewState and gives it to showView, which draws or lists it. The view drawn last is
 * kept in the program state, and repaintView works from that copy instead of the fields, so edits
 * not yet viewed do not change the picture. The catalogue must be ready before either path goes
 * on.
 */
#include "shell/viewcommand.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/textformat.h"
#include "shell/program.h"
#include "shell/statusline.h"
#include "viewer/viewmaps.h"

namespace {

// Keeps a field within 1..count and writes a corrected value back, saying
// so; a value within is left as typed.
void keepWithinOrder(platform::Edit& field, int order, int count) {
  const int value = fieldValue(field);
  if (count < value) {
    clampFieldTo(field, count,
                 platform::formatText("order %d has %d %s", order, count, count == 1 ? "map" : "maps"));
  } else if (value < 1) {
    clampFieldTo(field, 1, "maps are counted from 1");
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
  // The outcome shown is this view's own: a field it clamps, or nothing.
  setOutcome("");
  const ViewOptions options = optionsFromFields();
  const int most = mostMapsWithFaceNumbers(options);
  if (most == 1) {
    // A whole strip with its face numbers is shown alone, whatever the field holds.
    if (form.tnumber.text() != "1") {
      clampFieldTo(form.tnumber, 1, "a complete strip with face numbers is shown alone");
    }
  } else if (most > 0 && fieldValue(form.tnumber) > most) {
    clampFieldTo(form.tnumber, most,
                 platform::formatText("at most %d maps are shown with face numbers", most));
  }

  const int order = fieldValue(form.torder);
  const int count = viewedOrderCount(catalogue, order);
  // Order to view may name an order above the last Generate reached.
  if (count <= 0) {
    tellOutcome(orderNotGenerated(order));
    return;
  }
  // This has to follow the count test: with a count of 0 the fields would be set to 0. With 3
  // maps, 25 becomes 3 and 0 becomes 1.
  keepWithinOrder(form.tnumber, order, count);
  keepWithinOrder(form.tview, order, count);
  const int number = fieldValue(form.tnumber);
  const int first = fieldValue(form.tview);
  showView(layOutView(catalogue, order, first, number, options, fmain->canvas1.width(),
                      fmain->canvas1.height()));
}

void showView(const ViewState& view) {
  ProgramState& state = programState();
  showViewStatus(view);
  // Lists return before state.drawn is set, so the picture on the canvas and the view a repaint
  // uses still match.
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
  // The report is dropped on purpose of repainting quietly: the caption and log lines were already
  // given when showView drew this view.
  drawView(fmain->canvas1.canvas(), state.catalogue, view);
  state.drawn = view;
}

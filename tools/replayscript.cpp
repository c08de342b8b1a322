#include "tools/replayscript.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/checkbox.h"
#include "platform/echotext.h"
#include "platform/edit.h"
#include "platform/helpdocument.h"
#include "platform/inputquery.h"
#include "platform/keys.h"
#include "platform/outputfile.h"
#include "platform/picture.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturedialogs.h"
#include "platform/qt/picturerender.h"
#include "platform/radiogroup.h"
#include "shell/exportcommand.h"
#include "shell/flexcommands.h"
#include "shell/messagesevents.h"

namespace {

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string w; in >> w;) result.push_back(w);
  return result;
}

bool parseInt(const std::string& text, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used, 0);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

platform::Control* findControl(const std::string& name) {
  for (platform::Form* form :
       {static_cast<platform::Form*>(fparameters), static_cast<platform::Form*>(fmain),
        static_cast<platform::Form*>(fmessages), static_cast<platform::Form*>(fflexagon)}) {
    for (platform::Control* control : form->controls()) {
      if (control->name() == name) return control;
    }
  }
  return nullptr;
}

platform::Button* findButton(const std::string& nameOrCaption) {
  for (platform::Control* control : fparameters->controls()) {
    auto* button = dynamic_cast<platform::Button*>(control);
    if (button && (button->name() == nameOrCaption || button->caption() == nameOrCaption)) {
      return button;
    }
  }
  return nullptr;
}

void handle(const std::function<void()>& handler) { platform::application().handle(handler); }

platform::PrintOutcome printTo(const std::string& target, const platform::Picture& picture,
                               std::string& reason) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(platform::qt::pageLayoutFor(*picture.drawing, platform::Paper::a4));
  if (platform::pictureFormatOf(target) == platform::PictureFormat::pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(target));
  } else if (!target.empty()) {
    printer.setPrinterName(QString::fromStdString(target));
    // A printer the system does not know leaves the name empty.
    if (printer.printerName().toStdString() != target) {
      reason = "there is no printer \"" + platform::echoText(target) + "\"";
      return platform::PrintOutcome::failed;
    }
  }
  return platform::qt::printPicture(picture, printer, reason);
}

}  // namespace

ReplayScript::ReplayScript(platform::qt::ImageCanvas& canvas, std::ostream& out, std::ostream& err)
    : canvas_(canvas), out_(out), err_(err) {
  // Help and About print what their windows would show.
  platform::application().helpDisplay = [this](const platform::HelpDocument& document) {
    out_ << platform::helpText(document) << std::flush;
  };
  platform::application().aboutDisplay = [this](const std::string&, const std::string& text) {
    out_ << text << std::endl;
  };
  // An error box names the field whose text caused the error in its title.
  platform::application().errorDisplay = [this](const std::string& field,
                                                const std::string& message) {
    err_ << "error: " << field << (field.empty() ? "" : ": ") << message << std::endl;
  };
  // The font dialog answers with what the script said last; without a `font`
  // line it is cancelled.
  fparameters->FontDialog1.runner = [this](platform::Font& font) {
    if (!nextFont_) return false;
    font = *nextFont_;
    nextFont_.reset();
    return true;
  };
  // The dialogs of Find map and Flex answer with the text of the line that
  // chose them; asked again, they show why nothing was found and are closed.
  platform::inputQueryRunner() = [this](const std::string& caption, const std::string&,
                                        const std::string& failure, std::string& value) {
    if (!failure.empty()) out_ << caption << ": " << failure << std::endl;
    if (!nextFind_) return false;
    value = *nextFind_;
    nextFind_.reset();
    return true;
  };
  // The Identify dialog takes the fields of the `identify` line that opened
  // it, and prints what it shows.
  fmain->IdentifyDialog1.runner = [this](platform::IdentifyDialog& dialog) {
    if (!nextIdentify_) return;
    dialog.identify(*nextIdentify_);
    printIdentifyDialog();
  };
  // The template dialog answers only the `template` line that opened it.
  fmain->TemplateDialog1.runner = [this](platform::TemplateChoice& choice) {
    if (!nextTemplate_) return false;
    choice = *nextTemplate_;
    return true;
  };
  // So does the file dialog of "Export order as CSV...".
  fmain->CsvDialog1.runner = [this](const platform::SaveDialog&, std::string& chosen) {
    if (!nextCsvFile_) return false;
    chosen = *nextCsvFile_;
    return true;
  };
  // The dialogs of "Save picture..." and "Print..." answer their lines too.
  platform::PictureHooks& pictures = platform::pictureHooks();
  pictures.chooseFile = [this](platform::PictureFile& file) {
    if (!nextPictureFile_) return false;
    file = *nextPictureFile_;
    nextPictureFile_.reset();
    return true;
  };
  // What Copy puts on the clipboard is printed.
  platform::application().clipboardWriter = [this](const std::string& text) {
    out_ << text << std::endl;
  };
  pictures.print = [this](const platform::Picture& picture, std::string& reason) {
    if (!nextPrinter_) return platform::PrintOutcome::cancelled;
    const std::string target = *nextPrinter_;
    nextPrinter_.reset();
    return printTo(target, picture, reason);
  };
}

ReplayScript::~ReplayScript() {
  platform::application().errorDisplay = nullptr;
  platform::application().helpDisplay = nullptr;
  platform::application().aboutDisplay = nullptr;
  platform::application().clipboardWriter = nullptr;
  // The program may have put its windows away already.
  if (fparameters != nullptr) fparameters->FontDialog1.runner = nullptr;
  if (fmain != nullptr) fmain->IdentifyDialog1.runner = nullptr;
}

int ReplayScript::run(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::size_t verbEnd = line.find_first_of(" \t", start);
    const std::string verb = line.substr(start, verbEnd - start);
    std::string rest;
    if (verbEnd != std::string::npos) {
      rest = line.substr(verbEnd + 1);
    }
    switch (perform(verb, rest)) {
      case Outcome::Done:
        break;
      case Outcome::Stop:
        return 0;
      case Outcome::NotUnderstood:
        err_ << "replay: line " << number << " not understood: " << line << '\n';
        return 2;
    }
  }
  return 0;
}

ReplayScript::Outcome ReplayScript::perform(const std::string& verb, const std::string& rest) {
  bool ok = false;
  if (verb == "set") {
    const std::size_t space = rest.find(' ');
    const std::string name = rest.substr(0, space);
    ok = setControl(name, space == std::string::npos ? std::string() : rest.substr(space + 1));
  } else if (verb == "leave") {
    ok = leave(rest);
  } else if (verb == "click") {
    ok = click(rest);
  } else if (verb == "enter") {
    ok = enter(rest);
  } else if (verb == "font") {
    ok = font(rest);
  } else if (verb == "key") {
    ok = key(rest);
  } else if (verb == "mouse") {
    ok = mouse(rest);
  } else if (verb == "find") {
    ok = find(rest);
  } else if (verb == "identify") {
    ok = identify(rest);
  } else if (verb == "identify-select") {
    ok = identifySelect(rest);
  } else if (verb == "hint") {
    ok = hint(rest);
  } else if (verb == "menu") {
    // The main window's menu, then the Messages window's, then the Flexagon window's.
    handle([&] {
      ok = fmain->menu1.choose(rest) || fmessages->menu2.choose(rest) ||
           fflexagon->menu3.choose(rest);
    });
    if (ok && platform::application().terminated()) return Outcome::Stop;
  } else if (verb == "size") {
    ok = size(rest);
  } else if (verb == "paint") {
    ok = rest.empty();
    if (ok) handle([] { fmain->canvas1.paint(); });
  } else if (verb == "save-canvas") {
    ok = saveCanvas(rest);
  } else if (verb == "save-messages") {
    ok = saveMessages(rest);
  } else if (verb == "save-picture") {
    ok = savePicture(rest);
  } else if (verb == "print-picture") {
    ok = printPicture(rest);
  } else if (verb == "flex") {
    // "Flex..." with TEXT typed in its dialog.
    ok = !rest.empty();
    if (ok) {
      nextFind_ = rest;
      handle([] { fmain->menu1.choose("Flex1"); });
      nextFind_.reset();
    }
  } else if (verb == "flex-do") {
    ok = !rest.empty();
    if (ok) handle([&] { flexDoCommand(rest); });
  } else if (verb == "flex-traverse" || verb == "flex-states") {
    ok = rest.empty();
    if (ok) handle([&] { verb == "flex-traverse" ? flexTraverseCommand() : flexStatesCommand(); });
  } else if (verb == "flex-click") {
    ok = flexClick(rest);
  } else if (verb == "flex-row") {
    ok = flexRow(rest);
  } else if (verb == "flex-save-picture") {
    ok = savePicture(rest, "FlexSavePicture1");
  } else if (verb == "print") {
    ok = print(rest);
  } else if (verb == "export-csv") {
    ok = exportCsv(rest);
  } else if (verb == "template") {
    ok = makeTemplate(rest);
  } else if (verb == "select-all") {
    ok = rest.empty();
    if (ok) fmessages->tty1.selectAll();
  } else if (verb == "select") {
    ok = select(rest);
  } else if (verb == "copy") {
    ok = rest.empty();
    if (ok) copy();
  } else if (verb == "find-messages") {
    ok = !rest.empty();
    if (ok) {
      findText_ = rest;
      find(true);
    }
  } else if (verb == "find-next" || verb == "find-previous") {
    ok = rest.empty() && !findText_.empty();
    if (ok) find(verb == "find-next");
  }
  return ok ? Outcome::Done : Outcome::NotUnderstood;
}

bool ReplayScript::setControl(const std::string& name, const std::string& value) {
  platform::Control* control = findControl(name);
  if (auto* edit = dynamic_cast<platform::Edit*>(control)) {
    edit->setText(value);
    return true;
  }
  if (auto* box = dynamic_cast<platform::CheckBox*>(control)) {
    if (value != "on" && value != "off") return false;
    box->setChecked(value == "on");
    return true;
  }
  if (auto* group = dynamic_cast<platform::RadioGroup*>(control)) {
    const auto& items = group->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == value) {
        group->setItemIndex(static_cast<int>(i));
        return true;
      }
    }
    int index = 0;
    if (!parseInt(value, index) || index < 0 || index >= static_cast<int>(items.size())) {
      return false;
    }
    group->setItemIndex(index);
    return true;
  }
  return false;
}

bool ReplayScript::leave(const std::string& name) {
  auto* edit = dynamic_cast<platform::Edit*>(findControl(name));
  if (!edit) return false;
  handle([edit] { edit->exit(); });
  return true;
}

// A button by name or caption, a check box by name, or an item of a radio
// group (NAME ITEM, the item by caption or index): as the user clicks it.
bool ReplayScript::click(const std::string& args) {
  if (platform::Button* button = findButton(args)) {
    handle([button] { button->click(); });
    return true;
  }
  const std::size_t space = args.find(' ');
  platform::Control* control = findControl(args.substr(0, space));
  if (auto* box = dynamic_cast<platform::CheckBox*>(control)) {
    if (space != std::string::npos) return false;
    handle([box] { box->click(); });
    return true;
  }
  auto* group = dynamic_cast<platform::RadioGroup*>(control);
  if (!group || space == std::string::npos) return false;
  const std::string item = args.substr(space + 1);
  const auto& items = group->items();
  int index = static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
  if (index == static_cast<int>(items.size()) &&
      (!parseInt(item, index) || index < 0 || index >= static_cast<int>(items.size()))) {
    return false;
  }
  handle([group, index] { group->click(index); });
  return true;
}

// NAME: Enter pressed in a field of the Parameters window, which keeps no
// Enter of its own and leaves it to the window.
bool ReplayScript::enter(const std::string& name) {
  if (!dynamic_cast<platform::Edit*>(findControl(name))) return false;
  handle([] { fparameters->keyDown(platform::vkReturn, 0); });
  return true;
}

// FAMILY PIXELS [0xBBGGRR]; the family may hold blanks.
bool ReplayScript::font(const std::string& args) {
  std::vector<std::string> w = words(args);
  platform::Font chosen = fparameters->FontDialog1.font;
  chosen.color = platform::clBlack;
  int color = 0;
  if (w.size() >= 3 && w.back().rfind("0x", 0) == 0 && parseInt(w.back(), color)) {
    chosen.color = static_cast<platform::Color>(color);
    w.pop_back();
  }
  int pixels = 0;
  if (w.size() < 2 || !parseInt(w.back(), pixels) || pixels <= 0) return false;
  w.pop_back();
  chosen.height = pixels;
  chosen.name.clear();
  for (const auto& part : w) chosen.name += (chosen.name.empty() ? "" : " ") + part;
  nextFont_ = chosen;
  return true;
}

bool ReplayScript::key(const std::string& name) {
  int code = 0;
  char ch = 0;
  if (name.size() == 1) {
    ch = name[0];
    code = static_cast<unsigned char>(ch);
  } else {
    const auto* named = std::find_if(std::begin(platform::namedKeys), std::end(platform::namedKeys),
                                     [&](const platform::NamedKey& k) { return k.name == name; });
    if (named == std::end(platform::namedKeys)) return false;
    code = named->virtualKey;
    ch = named->character;
  }
  handle([code, ch] {
    fmain->keyDown(code, 0);
    if (ch != 0) fmain->keyPress(ch);
  });
  return true;
}

// BUTTONS X Y, BUTTONS being left, middle, right or a + joined set of those
// held; or double X Y, a left double-click: a mouse-down, then the second
// press's mouse-down and double-click.
bool ReplayScript::mouse(const std::string& args) {
  const std::vector<std::string> w = words(args);
  int x = 0;
  int y = 0;
  if (w.size() != 3 || !parseInt(w[1], x) || !parseInt(w[2], y)) return false;
  if (w[0] == "double") {
    using platform::MouseButton;
    handle([=] { fmain->canvas1.mouseDown(MouseButton::Left, platform::ssLeft, x, y); });
    handle([=] { fmain->canvas1.mouseDown(MouseButton::Left, platform::ssLeft, x, y); });
    handle([=] { fmain->canvas1.doubleClick(MouseButton::Left, platform::ssLeft, x, y); });
    return true;
  }
  platform::ShiftState shift = 0;
  std::optional<platform::MouseButton> first;
  std::istringstream buttons(w[0]);
  for (std::string part; std::getline(buttons, part, '+');) {
    platform::MouseButton button;
    if (part == "left") {
      button = platform::MouseButton::Left;
      shift |= platform::ssLeft;
    } else if (part == "middle") {
      button = platform::MouseButton::Middle;
      shift |= platform::ssMiddle;
    } else if (part == "right") {
      button = platform::MouseButton::Right;
      shift |= platform::ssRight;
    } else {
      return false;
    }
    if (!first) first = button;
  }
  if (!first) return false;
  const platform::MouseButton button = *first;
  handle([=] { fmain->canvas1.mouseDown(button, shift, x, y); });
  return true;
}

// Chooses Find map... from the menu; its dialog answers TEXT.
bool ReplayScript::find(const std::string& text) {
  nextFind_ = text;
  bool chosen = false;
  handle([&] { chosen = fmain->menu1.choose("Findmap1"); });
  nextFind_.reset();
  return chosen;
}

// DIGITS [FRONT [BACK]], or the three fields apart with | when the faces
// hold blanks: chooses "Identify a flexagon..." and fills in its fields.
bool ReplayScript::identify(const std::string& args) {
  std::vector<std::string> fields;
  if (args.find('|') != std::string::npos) {
    std::istringstream in(args);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  } else {
    fields = words(args);
  }
  if (fields.empty() || fields.size() > 3) return false;
  fields.resize(3);
  nextIdentify_ = platform::IdentifyEntry{fields[0], fields[1], fields[2]};
  bool chosen = false;
  handle([&] { chosen = fmain->menu1.choose("Identify1"); });
  nextIdentify_.reset();
  return chosen;
}

// K, next or previous: the match to show from the Identify dialog's list,
// counted from 1; prints the list with the one selected.
bool ReplayScript::identifySelect(const std::string& args) {
  platform::IdentifyDialog& dialog = fmain->IdentifyDialog1;
  int k = 0;
  if (args == "next") {
    k = dialog.selected + 1;
  } else if (args == "previous") {
    k = dialog.selected - 1;
  } else if (parseInt(args, k)) {
    k -= 1;
  } else {
    return false;
  }
  bool selected = false;
  handle([&] { selected = dialog.select(k); });
  if (!selected) err_ << "replay: the Identify dialog has no match " << k + 1 << std::endl;
  printIdentifyDialog();
  return true;
}

// The Identify dialog's note, its failure or its list, the match shown
// marked with *.
void ReplayScript::printIdentifyDialog() {
  const platform::IdentifyDialog& dialog = fmain->IdentifyDialog1;
  if (!dialog.answer.note.empty()) out_ << dialog.answer.note << '\n';
  if (!dialog.answer.failure.empty()) out_ << dialog.answer.failure << '\n';
  for (std::size_t k = 0; k < dialog.answer.matches.size(); ++k) {
    out_ << (static_cast<int>(k) == dialog.selected ? "* " : "  ") << dialog.answer.matches[k]
         << '\n';
  }
  out_.flush();
}

// X Y: prints the tip the paint box shows for a pointer resting there, an
// empty line for none.
bool ReplayScript::hint(const std::string& args) {
  const std::vector<std::string> w = words(args);
  int x = 0;
  int y = 0;
  if (w.size() != 2 || !parseInt(w[0], x) || !parseInt(w[1], y)) return false;
  std::string text;
  platform::Rect area;
  handle([&] { text = fmain->canvas1.hint(x, y, area); });
  out_ << text << '\n';
  out_.flush();
  return true;
}

bool ReplayScript::size(const std::string& args) {
  const std::vector<std::string> w = words(args);
  int width = 0;
  int height = 0;
  if (w.size() != 2 || !parseInt(w[0], width) || !parseInt(w[1], height) || width < 0 ||
      height < 0) {
    return false;
  }
  // A typo must not ask for terabytes.
  constexpr int largest = platform::largestRasterSide;
  if (width > largest || height > largest) {
    platform::application().showException(
        std::runtime_error("The drawing surface cannot be larger than " + std::to_string(largest) +
                           " x " + std::to_string(largest)));
    return true;
  }
  canvas_.resize(width, height);
  fmain->canvas1.resized(width, height);
  return true;
}

// The raster itself, pixel for pixel, written as every file is: whole or not
// at all, and never waiting for a reader that is not there.
bool ReplayScript::saveCanvas(const std::string& file) {
  if (file.empty()) return false;
  const QImage& image = canvas_.image();
  std::string reason = platform::rasterRefusal(image.width(), image.height());
  if (reason.empty()) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
      reason = "the PNG image could not be made";
    } else if (const int error = platform::writeWholeFile(
                   file, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
               error != 0) {
      reason = std::strerror(error);
    }
  }
  if (!reason.empty()) {
    err_ << "replay: cannot write the picture " << platform::echoText(file) << ": " << reason
         << '\n';
  }
  return true;
}

// As "Save messages..." does; a failure, which the log reports, is also told here.
bool ReplayScript::saveMessages(const std::string& file) {
  if (file.empty()) return false;
  std::string failure;
  handle([&] { failure = ::saveMessages(file); });
  if (!failure.empty()) err_ << failure << std::endl;
  return true;
}

// FILE [SCALE] [labels]: SCALE 1, 2 or 4 for a PNG image; for a PDF document the
// paper, A4 (the default) or Letter.
bool ReplayScript::savePicture(const std::string& given, const char* menuItem) {
  std::string args = given;
  // A last word `labels` asks for each cell's map named under it.
  bool labels = false;
  if (args.size() > 7 && args.compare(args.size() - 7, 7, " labels") == 0) {
    labels = true;
    args = args.substr(0, args.find_last_not_of(" \t", args.size() - 7) + 1);
  }
  platform::PictureFile file{args};
  const std::size_t space = args.find_last_of(" \t");
  if (space != std::string::npos) {
    const std::string option = args.substr(space + 1);
    const std::string name = args.substr(0, args.find_last_not_of(" \t", space) + 1);
    int scale = 0;
    if (option == "A4" || option == "Letter") {
      file = {name, 1, option == "A4" ? platform::Paper::a4 : platform::Paper::letter};
    } else if (parseInt(option, scale)) {
      if (scale != 1 && scale != 2 && scale != 4) return false;
      file = {name, scale};
    }
  }
  if (file.name.empty()) return false;
  file.labels = labels;
  nextPictureFile_ = file;
  handle([menuItem] {
    if (!fmain->menu1.choose(menuItem)) fflexagon->menu3.choose(menuItem);
  });
  nextPictureFile_.reset();
  return true;
}

// A printer's name, or a file name ending in .pdf to print to a PDF file as
// the print dialog's "print to file" does; nothing for the default printer.
bool ReplayScript::printPicture(const std::string& target) {
  nextPrinter_ = target;
  handle([] { fmain->menu1.choose("Print1"); });
  nextPrinter_.reset();
  return true;
}

// FROM TO, each LINE:COLUMN counted from 1; a column past the end of its
// line stands for the end.
bool ReplayScript::select(const std::string& args) {
  const std::vector<std::string> w = words(args);
  if (w.size() != 2) return false;
  platform::TextPosition places[2];
  for (int k = 0; k < 2; ++k) {
    const std::size_t colon = w[k].find(':');
    int line = 0;
    int column = 0;
    if (colon == std::string::npos || !parseInt(w[k].substr(0, colon), line) ||
        !parseInt(w[k].substr(colon + 1), column) || line < 1 || column < 1) {
      return false;
    }
    places[k] = {static_cast<std::size_t>(line - 1), static_cast<std::size_t>(column - 1)};
  }
  fmessages->tty1.select(places[0], places[1]);
  return true;
}

// What Copy puts on the clipboard, on standard output.
void ReplayScript::copy() {
  std::string text;
  fmessages->tty1.selectedText(text);
  out_ << text << std::endl;
}

// As the find bar does: "LINE:COLUMN: the line" of the place found, or "not found".
void ReplayScript::find(bool forward) {
  platform::Memo& log = fmessages->tty1;
  platform::Memo::FindResult result = platform::Memo::FindResult::notFound;
  handle([&] { result = log.find({findText_, false}, forward); });
  if (result == platform::Memo::FindResult::notFound) {
    out_ << "not found" << std::endl;
    return;
  }
  const platform::TextPosition at = log.selectionStart();
  out_ << at.line + 1 << ':' << at.column + 1 << ": " << log.lines.line(at.line) << std::endl;
}

// A button of the Flexagon window, by name or caption.
bool ReplayScript::flexClick(const std::string& name) {
  for (platform::Control* control : fflexagon->controls()) {
    auto* button = dynamic_cast<platform::Button*>(control);
    if (button && (button->name() == name || button->caption() == name)) {
      handle([button] { button->click(); });
      return true;
    }
  }
  return false;
}

// K: a click on state K's row of the table of states.
bool ReplayScript::flexRow(const std::string& args) {
  int k = 0;
  if (!parseInt(args, k)) return false;
  handle([k] { flexToState(k); });
  return true;
}

bool ReplayScript::print(const std::string& what) {
  if (what == "caption") {
    out_ << fmain->caption() << '\n';
    return true;
  }
  if (what == "flex") {
    out_ << flexStatus() << std::endl;
    return true;
  }
  if (what == "status") {
    out_ << fmain->statusBar1.view() << "  |  " << fmain->statusBar1.outcome() << '\n';
    return true;
  }
  platform::Control* control = findControl(what);
  if (auto* edit = dynamic_cast<platform::Edit*>(control)) {
    out_ << edit->text() << '\n';
  } else if (auto* box = dynamic_cast<platform::CheckBox*>(control)) {
    out_ << (box->checked() ? "on" : "off") << '\n';
  } else if (auto* group = dynamic_cast<platform::RadioGroup*>(control)) {
    out_ << group->itemIndex() << '\n';
  } else {
    return false;
  }
  out_.flush();
  return true;
}

// FILE [ORDER]: "Export order as CSV..." with its dialog answering FILE, for
// the order in view; with ORDER, that order. A failure, which the log
// reports, is also told on standard error.
bool ReplayScript::exportCsv(const std::string& args) {
  std::string file = args;
  int order = 0;
  const std::size_t space = args.find_last_of(" \t");
  if (space != std::string::npos && parseInt(args.substr(space + 1), order)) {
    file = args.substr(0, args.find_last_not_of(" \t", space) + 1);
  }
  if (file.empty()) return false;
  std::string failure;
  if (order != 0) {
    handle([&] { failure = exportOrderAsCsv(file, order); });
  } else {
    nextCsvFile_ = file;
    handle([] { fmain->menu1.choose("ExportCsv1"); });
    nextCsvFile_.reset();
  }
  if (!failure.empty()) err_ << failure << std::endl;
  return true;
}

// FILE [SIDE_MM [a4|letter [BLEED_MM]]]: the folding template dialog's
// answer, then the menu item that asks it. The side and the bleed go in as
// written, to be checked.
bool ReplayScript::makeTemplate(const std::string& args) {
  const std::vector<std::string> w = words(args);
  if (w.empty() || w.size() > 4) return false;
  platform::TemplateChoice choice = fmain->TemplateDialog1.choice;
  choice.file = w[0];
  if (w.size() >= 2) choice.sideMm = w[1];
  if (w.size() == 4) choice.bleedMm = w[3];
  if (w.size() >= 3) {
    std::string paper = w[2];
    std::transform(paper.begin(), paper.end(), paper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& names = fmain->TemplateDialog1.papers;
    const auto named = std::find_if(names.begin(), names.end(), [&](std::string name) {
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return name == paper;
    });
    if (named == names.end()) return false;
    choice.paper = static_cast<int>(named - names.begin());
  }
  nextTemplate_ = choice;
  handle([] { fmain->menu1.choose("FoldingTemplate1"); });
  nextTemplate_.reset();
  return true;
}

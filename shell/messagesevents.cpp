/*
 * Connects the Messages window's menu and F1, and writes its lines to a file. The menu handler
 * asks for a name and passes it to saveMessages, which reports progress while writing and turns an
 * error number into one log line.
 */
#include "shell/messagesevents.h"

#include <cstdio>
#include <cstring>

#include "forms/messagelog.h"
#include "platform/application.h"
#include "platform/echotext.h"
#include "platform/keys.h"
#include "platform/linesave.h"
#include "platform/textformat.h"
#include "shell/help.h"

namespace {

void SaveMessages1Click() {
  // The returned text is dropped here, since saveMessages has already logged it.
  if (fmessages->SaveDialog1.execute()) saveMessages(fmessages->SaveDialog1.fileName);
}

void Clear1Click() { fmessages->tty1.clear(); }

void FormKeyDown(int& key, platform::ShiftState) {
  if (key == platform::vkF1) showHelp();
}

}  // namespace

void connectMessages(Tfmessages& form) {
  form.onKeyDown = FormKeyDown;
  for (platform::MenuItem& item : form.menu2.items) {
    if (item.name == "SaveMessages1") item.onClick = SaveMessages1Click;
    if (item.name == "Clear1") item.onClick = Clear1Click;
  }
}

std::string saveMessages(const std::string& name) {
  // Lasts until the function returns, on success and failure alike.
  const platform::BusyScope busy;
  const platform::LineStore& lines = fmessages->tty1.lines;
  // Kept as a double so that the division below gives a fraction: 50 of 200 lines is 0.25, where
  // whole numbers would give 0.
  const double total = static_cast<double>(lines.count());
  const int error = platform::saveLines(lines, name, [total](std::size_t done) {
    platform::application().progress(static_cast<double>(done) / total, "Saving messages");
  });
  if (error == 0) return {};
  // The error is an errno value, which strerror turns into words.
  const std::string line =
      platform::formatText("Cannot write the messages file \"%s\": %s",
                           platform::echoText(name).c_str(), std::strerror(error));
  // Added after the write has ended, so this line is not part of the attempted save.
  logText(line);
  return line;
}

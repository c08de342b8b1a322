/*
 * Gathers text and runs of maps into one batch and hands it to a ListWriter, which makes and
 * writes the lines on another thread. The first failure, whether on opening, writing or
 * committing, is reported once and latched; later input is then dropped and close() returns false.
 */
#include "catalogue/listfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "platform/echotext.h"
#include "platform/textformat.h"

ListFile::ListFile(std::string name, const MapCode* table, Report report)
    : file_(std::move(name)), report_(std::move(report)) {
  if (file_.error() != 0) {
    fail(file_.error());
  } else {
    writer_.emplace(file_.fd(), table);
  }
}

ListFile::~ListFile() {
  if (writer_) {
    // Without this, finish() would still make and write every queued batch before the file is
    // abandoned.
    writer_->abandon();
    shutDown();
  }
  file_.abandon();
}

int ListFile::shutDown() {
  const int error = writer_ ? writer_->finish() : 0;
  writer_.reset();
  return error;
}

void ListFile::submit() {
  if (writer_ && !failed_ && (!batch_.text.empty() || batch_.count > 0)) {
    if (const int error = writer_->error(); error != 0) {
      fail(error);
    } else {
      batch_ = writer_->submit(std::move(batch_));
      return;
    }
  }
  // The count must return to 0 even for a dropped batch: writeMaps() takes batchMaps minus count
  // each round, so a batch left full would keep it looping for ever.
  batch_.text.clear();
  batch_.count = 0;
  batch_.codes.clear();
}

void ListFile::startBatch(bool inTable, int index, int number, int top) {
  if (batch_.count > 0) submit();
  batch_.inTable = inTable;
  batch_.top = top;
  batch_.firstIndex = index;
  batch_.firstNumber = number;
}

void ListFile::write(const char* format, ...) {
  if (!writer_ || failed_) return;
  // Text goes before the batch's maps, so maps already gathered go first.
  if (batch_.count > 0) submit();
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    const std::size_t old = batch_.text.size();
    // One byte more than the text, for the null that vsnprintf adds; the second resize cuts it off
    // again.
    batch_.text.resize(old + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(batch_.text.data() + old, static_cast<std::size_t>(length) + 1, format, again);
    batch_.text.resize(old + static_cast<std::size_t>(length));
  }
  va_end(again);
}

bool ListFile::close() {
  if (writer_) {
    submit();
    if (const int error = shutDown(); error != 0) fail(error);
    if (failed_) {
      file_.abandon();
    } else if (const int error = file_.commit(); error != 0) {
      fail(error);
    }
  }
  return !failed_;
}

void ListFile::fail(int error) {
  if (failed_) return;
  failed_ = true;
  if (report_) {
    report_(platform::formatText("Cannot write the list file \"%s\": %s",
                                 platform::echoText(file_.name()).c_str(),
                                 std::strerror(error != 0 ? error : EIO)));
  }
}

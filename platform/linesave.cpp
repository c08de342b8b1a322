#include "platform/linesave.h"

#include "platform/linereader.h"
#include "platform/outputfile.h"

namespace platform {

// Lines are made and written by turns on this one thread. Handing blocks to
// a writing thread would overlap the two, but on a busy machine every
// hand-over waits for that thread to be scheduled, and making the text costs
// less than writing it.
int saveLines(const LineStore& store, const std::string& name,
              const std::function<void(std::size_t linesDone)>& progress) {
  OutputFile file(name);
  if (file.error() != 0) return file.error();
  LineReader block(store);
  for (std::size_t line = 0; line < store.count();) {
    line += block.read(line, store.count());
    if (const int error = writeAll(file.fd(), block.data(), block.size()); error != 0) {
      file.abandon();
      return error;
    }
    if (progress) progress(line);
  }
  return file.commit();
}

}  // namespace platform

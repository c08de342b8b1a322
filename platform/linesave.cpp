#include "platform/linesave.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/linereader.h"
#include "platform/outputfile.h"

namespace platform {

namespace {

// Makes the text of the lines block by block on a thread of its own, a few
// blocks ahead of the thread that writes them. Writing a large file is mostly
// the kernel copying it into the page cache, and making the text takes about
// as long again: one after the other they cost twice what either does alone.
class TextAhead {
 public:
  TextAhead(const LineStore& store, std::size_t blockBytes) : store_(store) {
    for (auto& reader : readers_) reader = std::make_unique<LineReader>(store, blockBytes);
    maker_ = std::thread([this] { make(); });
  }
  ~TextAhead() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
    maker_.join();
  }
  TextAhead(const TextAhead&) = delete;
  TextAhead& operator=(const TextAhead&) = delete;

  // The next block in order, or null when every line has been handed out.
  // The block stays the caller's until the next call.
  const LineReader* next() {
    std::unique_lock lock(mutex_);
    if (taken_ > 0) {
      ++done_;  // the block handed out last is written: its reader is free
      changed_.notify_all();
    }
    changed_.wait(lock, [&] { return made_ > taken_ || finished_; });
    if (made_ == taken_) {
      // Making the text failed (out of memory): the caller hears it as the
      // failure of the save, as it would if it had made the text itself.
      if (failure_) std::rethrow_exception(failure_);
      return nullptr;
    }
    return readers_[taken_++ % depth].get();
  }

 private:
  // Blocks made ahead, counting the one being written.
  static constexpr std::size_t depth = 3;

  void make() {
    try {
      makeBlocks();
    } catch (...) {
      const std::lock_guard lock(mutex_);
      failure_ = std::current_exception();
    }
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
  }

  void makeBlocks() {
    const std::size_t count = store_.count();
    for (std::size_t line = 0, block = 0; line < count; ++block) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return block - done_ < depth || stopped_; });
        if (stopped_) return;
      }
      line += readers_[block % depth]->read(line, count);
      {
        const std::lock_guard lock(mutex_);
        ++made_;
      }
      changed_.notify_all();
    }
  }

  const LineStore& store_;
  std::array<std::unique_ptr<LineReader>, depth> readers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t made_ = 0;   // blocks made
  std::size_t taken_ = 0;  // blocks handed to the writer
  std::size_t done_ = 0;   // blocks written, whose readers may be used again
  bool finished_ = false;
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::thread maker_;
};

}  // namespace

int saveLines(const LineStore& store, const std::string& name,
              const std::function<void(std::size_t linesDone)>& progress, std::size_t blockBytes) {
  OutputFile file(name);
  if (file.error() != 0) return file.error();
  TextAhead text(store, blockBytes);
  while (const LineReader* block = text.next()) {
    if (const int error = writeAll(file.fd(), block->data(), block->size()); error != 0) {
      file.abandon();
      return error;
    }
    if (progress) progress(block->firstLine() + block->lineCount());
  }
  return file.commit();
}

}  // namespace platform

/*
 * Turns packed lines into decimal text, directly as a string or through a writer that the format's
 * factory makes afresh on each call.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/linestore.h"

// Packed lines read as their three numbers: "1 2 3".
inline std::string showPacked(const platform::PackedLine& line) {
  return std::to_string(line.a) + " " + std::to_string(line.b) + " " + std::to_string(line.c);
}

class ShowWriter : public platform::PackedLineWriter {
 public:
  std::size_t write(char* out, const platform::PackedLine& line) override {
    const std::string text = showPacked(line);
    // Copies no terminating null: 1, 2, 3 gives "1 2 3" and returns 5, so out needs room for the
    // whole text.
    return text.copy(out, text.size());
  }
};

inline platform::PackedLineFormat showFormat() {
  return {[] { return std::make_unique<ShowWriter>(); }, 64, " -0123456789"};
}

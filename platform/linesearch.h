#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/linestore.h"

namespace platform {

// A text to look for in the lines of a store. It never spans lines.
struct TextSearch {
  std::string text;
  // Off: letters A to Z match either case.
  bool matchCase = false;
};

// Told now and then how many lines a search has gone through.
using SearchProgress = std::function<void(std::size_t linesSearched)>;

// The first place where the text starts at or after `from` and before `until`.
std::optional<TextPosition> findForward(const LineStore& store, const TextSearch& search,
                                        TextPosition from, TextPosition until,
                                        const SearchProgress& progress = {});

// The last place where the text starts before `before` and at or after `from`.
std::optional<TextPosition> findBackward(const LineStore& store, const TextSearch& search,
                                         TextPosition from, TextPosition before,
                                         const SearchProgress& progress = {});

}  // namespace platform

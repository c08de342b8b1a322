#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/linestore.h"

namespace platform {

// The text saveLines makes at a time: large enough that handing a block from
// one thread to the other costs nothing worth counting, small enough to stay
// in the caches while it is written.
constexpr std::size_t saveBlockBytes = std::size_t{1} << 22;

// Writes every line of the store to the file `name`, each followed by '\n',
// through an OutputFile: the file ends up whole or an older one stays as it
// was. `progress` hears how many lines are done now and then, on the calling
// thread. The text is made in blocks of about `blockBytes`. Returns 0 or the
// errno of the failure.
int saveLines(const LineStore& store, const std::string& name,
              const std::function<void(std::size_t linesDone)>& progress = {},
              std::size_t blockBytes = saveBlockBytes);

}  // namespace platform

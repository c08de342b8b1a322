#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/linestore.h"

namespace platform {

// Writes every line of the store to the file `name`, each followed by '\n',
// through an OutputFile: the file ends up whole or an older one stays as it
// was. `progress` hears how many lines are done now and then. Returns 0 or
// the errno of the failure.
int saveLines(const LineStore& store, const std::string& name,
              const std::function<void(std::size_t linesDone)>& progress = {});

}  // namespace platform

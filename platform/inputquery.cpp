/*
 * Holds the one runner that all callers share and puts questions through it.
 */
#include "platform/inputquery.h"

namespace platform {

InputQueryRunner& inputQueryRunner() {
  static InputQueryRunner runner;
  return runner;
}

bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value,
                const std::string& failure) {
  const InputQueryRunner& runner = inputQueryRunner();
  if (!runner) return false;
  // The runner works on a copy, so a cancelled dialog leaves the caller's value untouched.
  std::string answer = value;
  if (!runner(caption, prompt, failure, answer)) return false;
  value = answer;
  return true;
}

}  // namespace platform

#pragma once
#include <functional>
#include <string>

namespace platform {

// Asks for one line of text in a small dialog with a caption and a prompt,
// and above them, when not empty, why the text asked for last would not do.
// `value` comes in as the text the field starts with and goes out as the one
// confirmed. The realisation installs the runner; without one nothing is
// asked and the answer is false.
using InputQueryRunner = std::function<bool(const std::string& caption, const std::string& prompt,
                                            const std::string& failure, std::string& value)>;

InputQueryRunner& inputQueryRunner();

// True when the user confirmed a text.
bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value,
                const std::string& failure = {});

}  // namespace platform

#pragma once
#include <string>

// The prompt of the Flex dialog.
extern const char* const flexPrompt;

// "#INDEX", the text that names a catalogued map for the Flex dialog.
std::string flexTextFor(int index);

/*
 * Holds the Flex dialog's wording and writes an index, say 12, as "#12".
 */
#include "viewer/flexfind.h"

const char* const flexPrompt =
    "A map as Find map takes it: #12, 9/8, a code in octal or bits, strip digits.\n"
    "A code of a map the table does not hold (orders 20 and 21) is flexed from the code.";

std::string flexTextFor(int index) { return "#" + std::to_string(index); }

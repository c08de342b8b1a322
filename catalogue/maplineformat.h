#pragma once
#include "platform/linestore.h"

// How the Messages window reads a listing line it keeps packed (catalogue
// index, number within the order, code): the text the listing writes, made
// as fast as the list file makes it, so that saving or searching millions of
// them keeps pace with the disk.
platform::PackedLineFormat mapLineFormat();

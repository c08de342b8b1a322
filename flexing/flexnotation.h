#pragma once
#include <string>
#include <string_view>
#include <vector>

// The flexes in the notation of flexagon literature: a pinch flex P at the
// current corner, its inverse P', the current corner moved to the next
// corner > or back <, and the flexagon turned over ^.
enum class Flex : unsigned char { Pinch, InversePinch, NextCorner, PreviousCorner, TurnOver };

const char* flexText(Flex flex);

// A sequence written without blanks, as "P>P'^<".
std::string sequenceText(const std::vector<Flex>& flexes);

// Reads a sequence with or without blanks between the flexes ("P P' > < ^",
// "PP'><^"). On a character that is no flex returns false with the line
// that says so in `error`, and `flexes` holds what came before it.
bool parseSequence(std::string_view text, std::vector<Flex>& flexes, std::string& error);

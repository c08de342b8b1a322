#pragma once
#include <string>
#include <vector>

#include "flexing/flexnotation.h"
#include "flexing/triangulation.h"

// The lines the flexing commands write to the log. `identity` names the map
// as captions do ("#INDEX (n=N #K)"), or by its code in octal for a map
// beyond the catalogue.
std::string flexingLine(const std::string& identity, int top, int bottom);
std::string noPinchLine();
std::string traverseLine(const std::vector<Flex>& flexes, int pinches, int states, int faces);
std::string statesLine(const std::vector<FacePair>& states);
// What `print flex` answers: top, bottom, state number, number of states.
std::string flexStatusLine(int top, int bottom, int state, int states);

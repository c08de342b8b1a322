/*
 * Turns the numbers, flexes and states the caller passes into finished lines of text, without
 * checking them and without a newline at the end.
 */
#include "flexing/flexlog.h"

std::string flexingLine(const std::string& identity, int top, int bottom) {
  return "Flexing " + identity + ": " + std::to_string(top) + " on top, " + std::to_string(bottom) +
         " below.";
}

std::string noPinchLine() { return "No pinch flex at this corner: the flexagon does not open here."; }

std::string traverseLine(const std::vector<Flex>& flexes, int pinches, int states, int faces) {
  return "Tuckerman traverse: " + sequenceText(flexes) + " (" + std::to_string(pinches) +
         " pinch flexes, " + std::to_string(states) + " states, " + std::to_string(faces) + " faces).";
}

// Keeps the order of the list and puts the blank before each pair, so {1, 2} and {3, 1} give
// "States: 1/2 3/1" and an empty list gives just "States:".
std::string statesLine(const std::vector<FacePair>& states) {
  std::string line = "States:";
  for (const FacePair& s : states) line += " " + std::to_string(s.a) + "/" + std::to_string(s.b);
  return line;
}

std::string flexStatusLine(int top, int bottom, int state, int states) {
  return std::to_string(top) + " " + std::to_string(bottom) + " " + std::to_string(state) + " " +
         std::to_string(states);
}

#pragma once
#include <fstream>
#include <sstream>
#include <string>

// A file's whole content; empty when it cannot be read.
inline std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

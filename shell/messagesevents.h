#pragma once
#include <string>

#include "forms/quorvane2.h"

// Connects the Messages window's popup menu ("Save messages...", "Clear")
// and F1 to their commands.
void connectMessages(Tfmessages& form);

// Writes every line of the Messages window to the file `name`, through a
// temporary file that takes its place once whole. A failure leaves any older
// file as it was and is one line in the log, which is returned; empty when
// the file was written.
std::string saveMessages(const std::string& name);

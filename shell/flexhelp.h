#pragma once
#include "platform/helpdocument.h"

// The help's lines for the Flexagon window: its marks and its keys.
platform::HelpSection flexagonHelpSection();

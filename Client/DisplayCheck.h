// Whether the program has a display to show its windows on. Qt's platform
// plug-in ends the process with an abort when it cannot connect, after a
// word of its own that names no display; the program asks first.
#pragma once

#include <string>

namespace DisplayCheck {

// True when the X display that DISPLAY names answers; otherwise `why` holds
// the program's word to its user on what is missing.
bool CanOpen(std::string* why);

}  // namespace DisplayCheck

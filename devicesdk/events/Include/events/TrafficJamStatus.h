// The jam state of a lane's text: "Clear" 1, "Jammed" 2, anything else 0
// (exact comparison).
#pragma once

#include <string>

int Strign2JamStatus(std::string text);

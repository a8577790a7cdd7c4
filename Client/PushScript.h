// The page script of a pushed message. Unlike every other page message it
// hands the page a JSON value, not a string, so the message is parsed and
// its value written anew: the received text itself never reaches the script.
#pragma once

#include <QString>

#include <string>

namespace PushScript {

// The text before the last line feed must be one JSON value; else empty.
QString FromMessage(const std::string& message);

}  // namespace PushScript

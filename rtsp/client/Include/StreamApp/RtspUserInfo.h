#pragma once
// The user name and password of an RTSP URL ("rtsp://user:password@host/..."):
// written percent-escaped, so that a space, "@", ":" or "/" in them leaves the
// URL's shape alone, and read back decoded.

#include <string>

namespace Velkor {
namespace StreamApp {

// Every byte but the unreserved characters and sub-delimiters as %XX; a ":"
// is escaped too, since the first one ends the user name.
std::string escapeUserInfo(const std::string& text);

// %XX sequences as the bytes they stand for; a "%" not followed by two hex
// digits stays as it is.
std::string decodeUserInfo(const std::string& text);

} // namespace StreamApp
} // namespace Velkor

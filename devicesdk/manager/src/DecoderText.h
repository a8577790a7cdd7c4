// Reading a decoder's reply texts: "Key:value" lines, a key counting only
// at the start of a line ("Port:" is not the end of "HttpPort:").
#pragma once

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace dectext {

// The value of the first line at or after `from` that starts with `key`;
// the end of that line goes to `next`.
inline bool valueAfter(const std::string& text, const char* key, size_t from, std::string& value,
                       size_t* next = nullptr)
{
    size_t at = text.find(key, from);
    while (at != std::string::npos && at > 0 && text[at - 1] != '\n') at = text.find(key, at + 1);
    if (at == std::string::npos) return false;
    const size_t start = at + strlen(key);
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    value = text.substr(start, end - start);
    if (next) *next = end;
    return true;
}

// A device's number, held within int range (the text may say anything).
inline int number(const std::string& value)
{
    const long parsed = strtol(value.c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, parsed)));
}

inline bool isTrue(const std::string& value) { return strcasecmp(value.c_str(), "True") == 0; }

} // namespace dectext

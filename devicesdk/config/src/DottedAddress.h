// IPv4 addresses as the device blocks keep them (4 bytes in network order)
// and as the structures show them (dotted text).
#pragma once

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace cfgaddress {

inline void ToText(const unsigned char* at, char* text, size_t width)
{
    snprintf(text, width, "%u.%u.%u.%u", at[0], at[1], at[2], at[3]);
}

// A dotted address into the block; any other text leaves the device's bytes.
inline void ToBlock(unsigned char* at, const char* text, size_t width)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, std::string(text, strnlen(text, width)).c_str(), &parsed) == 1) memcpy(at, &parsed, 4);
}

} // namespace cfgaddress

// The stand-in device's side of a decoder's text requests: the packets it
// receives and the lines in them.
#pragma once

#include <string>

#include "FakeDevice.h"

namespace dectest {

// The next packet with this command byte (heartbeats passed over), or empty.
inline std::string nextPacket(devsdktest::FakeDevice& fake, unsigned char command)
{
    for (int i = 0; i < 20; ++i) {
        const std::string packet = fake.readPacket();
        if (packet.empty()) return std::string();
        if (static_cast<unsigned char>(packet[0]) == command) return packet;
    }
    return std::string();
}

// The value of the first `key` line, or empty.
inline std::string lineValue(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

} // namespace dectest

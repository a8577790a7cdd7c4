// The stand-in device's side of a decoder's text requests: the packets it
// receives and the lines in them.
#pragma once

#include <future>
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

// The next text request the device got (heartbeats passed over), or empty.
inline std::string nextTextRequest(devsdktest::FakeDevice& fake)
{
    const std::string packet = nextPacket(fake, 0xF4);
    return packet.size() > 32 ? packet.substr(32) : std::string();
}

// The reply to `request`: its method's response, then `lines`, padded with a
// "Pad:" line to `size` bytes when a size is given.
inline std::string replyTo(const std::string& request, const std::string& lines, size_t size = 0)
{
    std::string reply = "TransactionID:" + lineValue(request, "TransactionID:") +
                        "\r\nMethod:" + lineValue(request, "Method:") + "Response\r\nParameterName:" +
                        lineValue(request, "ParameterName:") + "\r\n" + lines;
    if (size) reply += "Pad:" + std::string(size - reply.size() - 8, 'x') + "\r\n";
    return reply + "\r\n";
}

// Serves one text request on a thread of its own; empty `lines` stays silent.
inline std::future<std::string> serveOne(devsdktest::FakeDevice& fake, const std::string& lines, size_t size = 0)
{
    return std::async(std::launch::async, [&fake, lines, size] {
        const std::string request = dectest::nextTextRequest(fake);
        if (!request.empty() && !lines.empty()) fake.sendBytes(devsdktest::makePacket(0xF4, replyTo(request, lines, size)));
        return request;
    });
}

} // namespace dectest

// The stand-in device's media side: text requests of the session set-up
// and talk, the acknowledgement of a media sub-link, and media packets
// (command 0xBC, the status in header byte 16) carrying stream bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "FakeDevice.h"

namespace devsdktest {

// The next text request (command 0xF4) on the link, heartbeats and other
// packets passed over; empty when none came.
std::string nextTextRequest(FakeDevice& link, int timeoutMs = 10000);
// The value of "key" in a text request or reply, up to its line end.
std::string textValue(const std::string& text, const std::string& key);
// The device's reply to a text request: its transaction, method response,
// parameter name, then `lines` (each ending in "\r\n").
std::string textReply(const std::string& request, const std::string& lines);
bool answerText(FakeDevice& link, const std::string& request, const std::string& lines);

// A media packet of a live view: the payload behind a 32-byte header whose
// byte 8 is the channel and byte 16 the status.
std::string mediaPacket(int channel, const std::string& payload, unsigned char status = 0);

// Serves the media side of a live-view start on a newer device: the
// session request on the main link is answered with the media link's port
// and `connectionId`, the sub-link is accepted and acknowledged, and the
// start request read. Returns the start request (empty on failure).
std::string serveLiveStart(FakeDevice& main, FakeDevice& media, int connectionId);

// The answer to an older device's talk-format query (system information 10):
// a 32-byte count block naming one format, then its 72-byte record of the
// encode type (2 is G.711 A-law), the sample bits and the rate.
inline std::string talkFormatsReply(unsigned char encodeType, unsigned char bits, uint32_t rate)
{
    std::string formats(32, '\0');
    formats[0] = 1;
    std::string record(72, '\0');
    record[0] = static_cast<char>(encodeType);
    record[2] = static_cast<char>(bits);
    std::memcpy(&record[4], &rate, 4);
    return makePacket(0xB4, formats + record, {{8, 10}, {16, 0}});
}

} // namespace devsdktest

// The stand-in device's answers to a log search: one 0xB2 packet.
#pragma once

#include <cstdint>
#include <string>

#include "FakeDevice.h"

namespace cfgextest {

// A log reply: header byte 12 the form (0 binary, 1 text, 2 GPS), 16 the
// query mode it answers, 8-11 the whole length of a binary log, 13 more GPS records.
inline std::string logReply(unsigned char form, unsigned char mode, const std::string& body, uint32_t total = 0,
                            unsigned char more = 0)
{
    return devsdktest::makePacket(0xB2, body,
                                  {{8, static_cast<unsigned char>(total)},
                                   {9, static_cast<unsigned char>(total >> 8)},
                                   {12, form},
                                   {13, more},
                                   {16, mode}});
}

} // namespace cfgextest

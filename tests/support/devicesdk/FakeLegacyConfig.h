// The stand-in device's side of the legacy configuration queries: a manager
// logged in to it with a chosen channel count, and the reply packets of the
// configuration, channel-name, system-information and clock queries.
#pragma once

#include <future>
#include <string>

#include "FakeDevice.h"
#include "manager/Manager.h"

namespace cfgtest {

// Logs `manager` in to `fake`, which reports `channels` video channels.
inline afk_device_s* loginWithChannels(CManager& manager, devsdktest::FakeDevice& fake, int channels)
{
    if (manager.Init(nullptr, 0, 1) != 0) return nullptr;
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "",
                                           {{1, 1},
                                            {2, static_cast<unsigned char>(channels >> 8)},
                                            {3, 0x60},
                                            {10, static_cast<unsigned char>(channels & 0xFF)},
                                            {12, 5},
                                            {16, 9},
                                            {20, 1}}));
    return login.get();
}

// A configuration block: header byte 16 the type, 19 the status, 20 the sub-index.
inline std::string configReply(int type, const std::string& block, unsigned char status = 0, unsigned char subIndex = 0)
{
    return devsdktest::makePacket(0xB3, block,
                                  {{16, static_cast<unsigned char>(type)}, {19, status}, {20, subIndex}});
}

// Channel names: form 0 fixed 32-byte slots, form 1 one "&&"-joined text.
inline std::string namesReply(int form, const std::string& body)
{
    return devsdktest::makePacket(0xB8, body, {{8, static_cast<unsigned char>(form)}});
}

inline std::string systemInfoReply(int type, const std::string& body, unsigned char status = 0)
{
    return devsdktest::makePacket(0xB4, body, {{8, static_cast<unsigned char>(type)}, {16, status}});
}

// The clock: year - 2000, month .. second, and milliseconds + 1 in the word at 22.
inline std::string clockReply(int year, int month, int day, int hour, int minute, int second, int millisecondWord)
{
    return devsdktest::makePacket(0x24, "",
                                  {{16, static_cast<unsigned char>(year - 2000)},
                                   {17, static_cast<unsigned char>(month)},
                                   {18, static_cast<unsigned char>(day)},
                                   {19, static_cast<unsigned char>(hour)},
                                   {20, static_cast<unsigned char>(minute)},
                                   {21, static_cast<unsigned char>(second)},
                                   {22, static_cast<unsigned char>(millisecondWord & 0xFF)},
                                   {23, static_cast<unsigned char>(millisecondWord >> 8)}});
}

// The device's answer to a clock write: header byte 9 non-zero refuses it.
inline std::string clockWriteAnswer(bool refused)
{
    return devsdktest::makePacket(0x24, "", {{8, 1}, {9, static_cast<unsigned char>(refused ? 1 : 0)}});
}

} // namespace cfgtest

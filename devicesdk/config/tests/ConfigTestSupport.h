// A configuration module over a manager logged in to the stand-in device.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeLegacyConfig.h"
#include "config/DevConfig.h"

namespace cfgtest {

// Opens the SDK log of `manager` into the file at `path`: 0 on success.
inline int OpenSdkLog(CManager& manager, const std::string& path)
{
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    log.bSetFilePath = 1;
    snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
    return manager.LogOpen(&log);
}

struct ConfigFixture {
    explicit ConfigFixture(int channels = 4, unsigned char classCode = 5)
    {
        device = loginWithChannels(manager, fake, channels, classCode);
    }
    ~ConfigFixture() { manager.Uninit(); }

    // The next packet of the given command the SDK sent, other packets
    // (heartbeats) passed over; empty when none came.
    std::string nextRequest(unsigned char command, int timeoutMs = 10000)
    {
        for (;;) {
            std::string packet = fake.readPacket(timeoutMs);
            if (packet.empty() || static_cast<unsigned char>(packet[0]) == command) return packet;
        }
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfig config{&manager};
};

} // namespace cfgtest

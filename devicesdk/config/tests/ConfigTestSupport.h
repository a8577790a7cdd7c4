// A configuration module over a manager logged in to the stand-in device.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FakeLegacyConfig.h"
#include "config/DevConfig.h"

namespace cfgtest {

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

    CManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfig config{&manager};
};

} // namespace cfgtest

// A manager logged in to the stand-in device for the newer configuration
// writes: protocol version 3, the alarm right granted, four inputs and
// three outputs, pauses not slept, and the blocks the device received.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "WritePause.h"
#include "configex/DevConfigEx.h"
#include "qxdvr/dvrinterface.h"

namespace writetest {

using cfgtest::LegacyBlockStore;

inline uint32_t word(const std::string& block, size_t at)
{
    uint32_t value = 0;
    memcpy(&value, block.data() + at, sizeof value);
    return value;
}

inline void ignorePause(int) {}

struct Writes : ::testing::Test {
    explicit Writes(int channels = 4, unsigned char classCode = 5)
    {
        exwrite::SetSleeper(ignorePause);
        device = cfgtest::loginWithChannels(manager, fake, channels, classCode);
        if (!device) return;
        int version = 3;
        device->set_info(device, 1, &version);
        int counts[5] = {4, 3, 0, 0, 0};
        device->set_info(device, 70, counts);
        setAlarmRight(1);
    }
    ~Writes() override
    {
        manager.Uninit();
        exwrite::SetSleeper(nullptr);
    }
    long login() const { return reinterpret_cast<long>(device); }
    void setAlarmRight(unsigned char value)
    {
        unsigned char rights[80];
        device->get_info(device, 20, rights);
        rights[55] = value;
        device->set_info(device, 20, rights);
    }
    int set(unsigned int command, int channel, void* buffer, size_t size, int waittime = 1000)
    {
        return store.serve(fake, [&] {
            return config.SetDevNewConfig(login(), command, channel, buffer, static_cast<unsigned int>(size), waittime);
        });
    }
    // The blocks written of a legacy type (the alarm kinds by their own type).
    std::vector<LegacyBlockStore::Write> writesOf(int type) const
    {
        std::vector<LegacyBlockStore::Write> found;
        for (const auto& w : store.writes()) {
            const bool kind = type >= 250 && w.type == LegacyBlockStore::kAlarmKindType &&
                              (w.extra >> 8) == LegacyBlockStore::alarmKindExtra(type) >> 8;
            if (kind || (type < 250 && w.type == type)) found.push_back(w);
        }
        return found;
    }
    // The last text request without its "TransactionID:" line.
    std::string lastBody() const
    {
        if (store.textRequests().empty()) return std::string();
        const std::string& text = store.textRequests().back();
        return text.substr(text.find("\r\n") + 2);
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfigEx config{&manager};
    LegacyBlockStore store;
};

} // namespace writetest

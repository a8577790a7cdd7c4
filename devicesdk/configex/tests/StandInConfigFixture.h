// The extended configuration over a manager logged in to the stand-in
// device, whose blocks and text replies a test sets before it asks.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include "FakeLegacyConfig.h"
#include "configex/DevConfigEx.h"

namespace cfgextest {

struct StandInConfig : ::testing::Test {
    explicit StandInConfig(int channels = 4) { device = cfgtest::loginWithChannels(manager, fake, channels); }
    ~StandInConfig() override { manager.Uninit(); }

    long login() const { return reinterpret_cast<long>(device); }
    // One newer configuration through the dispatch, the device answering.
    int get(unsigned int command, int channel, void* out, size_t size)
    {
        returned = 0;
        return store.serve(fake, [&] {
            return config.GetDevNewConfig(login(), command, channel, out, static_cast<unsigned int>(size), &returned,
                                          3000);
        });
    }
    template <class Call>
    int serve(Call call)
    {
        return store.serve(fake, call);
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfigEx config{&manager};
    cfgtest::LegacyBlockStore store;
    unsigned int returned = 0;
};

} // namespace cfgextest

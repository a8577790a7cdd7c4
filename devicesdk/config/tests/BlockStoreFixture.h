// A configuration module over a stand-in device that keeps its blocks, with
// the module's pauses recorded instead of slept.
#pragma once

#include "ConfigTestSupport.h"
#include "WritePause.h"
#include "qxdvr/dvrinterface.h"

namespace cfgtest {

struct StoreFixture : ConfigFixture {
    explicit StoreFixture(int channels = 4, int protocolVersion = 3, unsigned char classCode = 5)
        : ConfigFixture(channels, classCode)
    {
        cfgpause::SetSleeper(PauseLog::record);
        PauseLog::taken();
        if (device) device->set_info(device, 1, &protocolVersion);
    }
    ~StoreFixture() { cfgpause::SetSleeper(nullptr); }

    template <class Call>
    auto serve(Call call) -> decltype(call())
    {
        return store.serve(fake, call);
    }

    LegacyBlockStore store;
};

} // namespace cfgtest

// A configuration module over a stand-in device that keeps its blocks, with
// the module's pauses recorded instead of slept.
#pragma once

#include <cstdint>
#include <string>

#include "ConfigTestSupport.h"
#include "WritePause.h"
#include "qxdvr/dvrinterface.h"

namespace cfgtest {

// Little-endian words of the device blocks the tests build and check.
inline void put32(std::string& block, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>(value >> (8 * i));
}

inline uint32_t get32(const std::string& block, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(block[at + i])) << (8 * i);
    return value;
}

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

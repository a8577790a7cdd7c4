// Asking a device state of the stand-in device that keeps its answers, and
// reading the little-endian fields of the record that came back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"

namespace cfgtest {

const int kStateWait = 5000;

struct StateAnswer {
    int result = 0;
    int returned = 0;
    std::vector<char> buffer;

    int32_t at(size_t offset) const
    {
        int32_t value = 0;
        memcpy(&value, buffer.data() + offset, sizeof value);
        return value;
    }
    unsigned char byte(size_t offset) const { return static_cast<unsigned char>(buffer[offset]); }
    std::string text(size_t offset) const { return std::string(buffer.data() + offset); }
};

// State `type` into a buffer of `size` bytes filled with `fill` (its first
// bytes replaced by `input`), answered from the fixture's store.
inline StateAnswer askState(StoreFixture& f, int type, size_t size, const std::string& input = std::string(),
                            char fill = '\x5A')
{
    StateAnswer answer;
    // A buffer of 0 bytes still has an address: the call sees the length alone.
    answer.buffer.assign(std::max<size_t>(size, 1), fill);
    memcpy(answer.buffer.data(), input.data(), std::min(input.size(), size));
    answer.result = f.serve([&] {
        return f.config.QueryDevState(f.device, type, answer.buffer.data(), static_cast<int>(size), &answer.returned,
                                      kStateWait);
    });
    return answer;
}

inline std::string le32(uint32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

} // namespace cfgtest

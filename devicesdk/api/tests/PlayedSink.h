// What a playback or download through the exports handed its caller: the
// data callback's bytes, the totals of the position callback and whether
// the final position came.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"

namespace apitest {

struct Played {
    std::mutex lock;
    std::string bytes;
    std::vector<uint32_t> totals;
    std::atomic<bool> ended{false};
    size_t size()
    {
        std::lock_guard<std::mutex> guard(lock);
        return bytes.size();
    }
    std::string text()
    {
        std::lock_guard<std::mutex> guard(lock);
        return bytes;
    }
};

inline int onData(LLONG, uint32_t type, unsigned char* data, uint32_t length, LLONG user)
{
    auto* p = reinterpret_cast<Played*>(user);
    if (type != 0) return 1;
    std::lock_guard<std::mutex> guard(p->lock);
    p->bytes.append(reinterpret_cast<char*>(data), length);
    return 1;
}

inline void onPosition(LLONG, uint32_t total, uint32_t done, LLONG user)
{
    auto* p = reinterpret_cast<Played*>(user);
    {
        std::lock_guard<std::mutex> guard(p->lock);
        p->totals.push_back(total);
    }
    if (done == 0xFFFFFFFF) p->ended = true;
}

} // namespace apitest

// What a callback wrote on the library's thread, kept under a lock and read
// by the test as a copy taken under it.
#pragma once

#include <mutex>

namespace devsdktest {

template <typename T>
struct TakenUnderLock {
    std::mutex lock;
    T seen;
    T taken()
    {
        std::lock_guard<std::mutex> guard(lock);
        return seen;
    }
};

} // namespace devsdktest

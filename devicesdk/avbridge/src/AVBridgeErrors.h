// The codes the bridge's operations store, and the small helpers they share.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "Platform/log_interface.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

// A line of the SDK log from the bridge's operations.
#define AV_BRIDGE_LOG(level, code, ...)                \
    do {                                               \
        SetBasicInfo("avduzademgr", __LINE__, level);  \
        SDKLogTraceOut(code, __VA_ARGS__);             \
    } while (0)

namespace avbridge {

// Stores `code` as the caller's last error; 0, the failed answer.
inline int Fail(unsigned int code)
{
    g_Manager.SetLastError(code);
    return 0;
}

// At most width - 1 characters of `from`, terminated.
inline void BoundedCopy(char* to, const char* from, size_t width)
{
    const size_t length = strnlen(from, width - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}

// A heap array of `count` zeroed records, cleared again when it goes: user
// records carry passwords. Null records when the memory cannot be had.
template <class Record>
struct Scrubbed {
    explicit Scrubbed(int count = 1) : records(new (std::nothrow) Record[count]()), size(count) {}
    ~Scrubbed()
    {
        if (!records) return;
        volatile char* bytes = reinterpret_cast<volatile char*>(records.get());
        for (size_t i = 0; i < sizeof(Record) * static_cast<size_t>(size); ++i) bytes[i] = 0;
    }
    Scrubbed(const Scrubbed&) = delete;
    Scrubbed& operator=(const Scrubbed&) = delete;
    std::unique_ptr<Record[]> records;
    int size;
};

} // namespace avbridge

// The library's non-zero answer, or 0 with its error passed on.
template <class Fn, class... Args>
int CAVDuzADEMgr::CallLibrary(Fn entry, Args... args)
{
    if (!entry) return avbridge::Fail(CLIENT_ERR_NOT_SUPPORTED);
    const int result = entry(args...);
    if (!result) TransmitLastError();
    return result;
}

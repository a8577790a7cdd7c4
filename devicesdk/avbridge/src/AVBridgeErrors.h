// The codes the bridge's operations store, and the small helpers they share.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The library's state types, as QueryLibraryState asks for them.
enum LibraryState {
    kStateVersion = 1,
    kStateTalkFormats = 2,
    kStateProtocol = 3,
    kStateRaw = 4,
    kStateTradeTypes = 6,
    kStateChannelCount = 9,
    kStateStreamCount = 10,
    kStateNetInterface = 11,
    kStatePower = 14,
    kStateChannelStates = 19,
    kStateExChannels = 20,
    kStateBypass = 21,
    kStateKeyboards = 22,
    kStateDefenceAreas = 23,
    kStateRecord = 24,
    kStateDoorStatus = 25,
    kStateOnline = 26,
    kStateSubsystemActive = 27,
    kStateSubSystems = 28,
    kStateFaults = 29,
    kStateDefence = 30,
    kStateCodeIdCount = 31,
    kStateCodeIdList = 32,
    kStateRecordEx = 33,
    kStateLockVersion = 34,
    kStateDoorMode = 35,
    kStateRedundantPower = 36,
};

// The library's user lists: the groups read at most, and the rights of one
// user or group.
const int kGroups = 20;
const int kMaxRights = 1024;

// The leading dwSize of a versioned record.
inline uint32_t SizeOf(const void* record)
{
    uint32_t size;
    memcpy(&size, record, sizeof(size));
    return size;
}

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

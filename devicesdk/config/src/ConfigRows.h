// The shapes the dispatchers' rows share: a fixed-size structure, and one
// channel or all channels of a per-channel structure; and the clearing of a
// caller's structure.
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "devicesdk/SdkCodes.h"

namespace cfgrows {

inline int SizeRefused(const char* text, unsigned int length, size_t expected)
{
    SDK_LOG(0, cfglog::kLogBadParam, text, static_cast<int>(length), static_cast<int>(expected));
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

inline int ReadSizeRefused(unsigned int length, size_t expected)
{
    return SizeRefused("Error config size. dwOutBufferSize=%d, expectedSize=%d", length, expected);
}

inline int WriteSizeRefused(unsigned int length, size_t expected)
{
    return SizeRefused("Error config size. dwInBufferSize=%d, expectedSize=%d", length, expected);
}

// A structure of at least its own size: `handler(T&)` fills the caller's buffer.
template <class T, class Handler>
int ReadFixed(void* buffer, unsigned int length, unsigned int* returned, Handler handler)
{
    if (length < sizeof(T)) return ReadSizeRefused(length, sizeof(T));
    const int result = handler(*static_cast<T*>(buffer));
    if (result < 0) return result;
    *returned = sizeof(T);
    return result;
}

template <class T, class Handler>
int WriteFixed(const void* buffer, unsigned int length, Handler handler)
{
    if (length < sizeof(T)) return WriteSizeRefused(length, sizeof(T));
    return handler(*static_cast<const T*>(buffer));
}

// One channel (0..count-1, a buffer of one T) read through `one(T&, channel)`,
// or all (-1, a buffer of count T) through `all(T*, count)`; `sizeText`
// logs anything else with the channel, the count, the length and the size needed.
template <class T, class One, class All>
int ReadPerChannel(int channel, int count, void* buffer, unsigned int length, unsigned int* returned,
                   const char* sizeText, One one, All all)
{
    const size_t allSize = sizeof(T) * static_cast<size_t>(count > 0 ? count : 0);
    if (channel >= 0 && channel < count && length >= sizeof(T)) {
        T local{};
        const int result = one(local, channel);
        if (result < 0) return result;
        memcpy(buffer, &local, sizeof(T));
        *returned = sizeof(T);
        return result;
    }
    if (channel == -1 && count > 0 && length >= allSize) {
        std::unique_ptr<T[]> records(new (std::nothrow) T[static_cast<size_t>(count)]());
        if (!records) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        const int result = all(records.get(), count);
        if (result < 0) return result;
        memcpy(buffer, records.get(), allSize);
        *returned = static_cast<unsigned int>(allSize);
        return result;
    }
    SDK_LOG(0, cfglog::kLogBadParam, sizeText, channel, count, static_cast<int>(length),
            static_cast<int>(channel == -1 ? allSize : sizeof(T)));
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// A caller's structure cleared, its size member then saying its own size.
template <class T>
void ClearAfterSize(T& record)
{
    memset(reinterpret_cast<unsigned char*>(&record) + 4, 0, sizeof record - 4);
    record.dwSize = sizeof record;
}

// The size a write of one channel (or of `count` for -1) needs.
template <class T>
size_t WriteSize(int channel, int count)
{
    return channel == -1 ? sizeof(T) * static_cast<size_t>(count > 0 ? count : 0) : sizeof(T);
}

} // namespace cfgrows

// Building the alarm-data records the decoder queues: the record of one
// alarm, its payload buffer and the little-endian reads of pushed packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "manager/Manager.h"

class afk_device_s;

namespace alarmdecode {

inline uint32_t le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

inline uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Gives the record a zeroed buffer of `size` bytes for `command`; false
// (nothing changed) when it cannot be allocated.
inline bool attachBuffer(__AFK_ALARM_DATA& record, int command, size_t size)
{
    void* buffer = CManager::NewAlarmBuffer(command, size);
    if (!buffer) return false;
    record.nCommand = command;
    record.pData = buffer;
    record.nDataLen = static_cast<int>(size);
    return true;
}

// What a type's own handler did with the alarm: not its type, queue the
// record, drop it, or queued records of its own (Taken: result 1; Aborted
// part way: result -1) so that the decoder's record is only freed.
enum class Handled { No, Queue, Drop, Taken, Aborted };

inline Handled queueIf(bool ok) { return ok ? Handled::Queue : Handled::Drop; }

inline unsigned char* bytesOf(__AFK_ALARM_DATA& record) { return static_cast<unsigned char*>(record.pData); }

inline void putLe32(unsigned char* at, uint32_t value) { memcpy(at, &value, sizeof value); }

// A text into a fixed field of `size` bytes, NUL-terminated within it.
inline void putText(unsigned char* at, size_t size, const std::string& text)
{
    const size_t n = text.size() < size ? text.size() : size - 1;
    memcpy(at, text.data(), n);
}

// The first `size` bytes of a value, not terminated when it fills the field.
inline void putBytes(unsigned char* at, size_t size, const std::string& text)
{
    memcpy(at, text.data(), text.size() < size ? text.size() : size);
}

// The key-value text handlers: Handled::No for a type that has none.
Handled decodeText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                   afk_device_s* device);

} // namespace alarmdecode

// Building the alarm-data records the decoder queues: the record of one
// alarm, its payload buffer and the little-endian reads of pushed packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "manager/Manager.h"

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

inline unsigned char* bytesOf(__AFK_ALARM_DATA& record) { return static_cast<unsigned char*>(record.pData); }

inline void putLe32(unsigned char* at, uint32_t value) { memcpy(at, &value, sizeof value); }

} // namespace alarmdecode

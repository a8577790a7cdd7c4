// What the record module's sources share: its error codes, the device's
// function-information bits it reads, time comparisons and the scoped lock.
#pragma once

#include <cstdint>
#include <cstring>

#include "../MediaLocked.h"
#include "Utils/TimeFunctions.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace Json {
class Value;
}
class afk_device_s;
class CManager;
class ITransferSessions;
struct afk_connect_param_t;

namespace recordmdl {
const int kDeviceVerifyError = static_cast<int>(0x9009000B);

const int kEntryBytes = 196;
const int kPassEntries = 16;
const int kPassBytes = kPassEntries * kEntryBytes; // 3136
const int kMaxListEntries = 5000;
const int kAbilityBytes = 2048;

// Why a playback buffer is paused; each reason is resumed on its own.
const int kReasonWaterMark = 0;
const int kReasonSeek = 1;
const int kReasonUser = 2;

inline int code(unsigned int error)
{
    return static_cast<int>(error);
}

// The device's cached function information (device information 59).
struct FunctionInfo {
    unsigned char block[kAbilityBytes] = {};
    uint32_t word(int at) const
    {
        uint32_t value;
        memcpy(&value, block + at, sizeof value);
        return value;
    }
    bool bit(int at, int bitIndex) const { return (block[at] >> bitIndex & 1) != 0; }
    // Continued passes are answered and lists come merged in time order.
    bool continues() const { return word(88) != 0; }
    bool extendedRecord() const { return bit(228, 1); }
    bool playsWindowItself() const { return bit(228, 2); }
    bool jsonSearch() const { return bit(244, 1); }
    bool attachedQuery() const { return bit(244, 2); }
};

// The function information asked of the device (kind 26, 1000 ms) and cached;
// the cached block when the question cannot be asked.
FunctionInfo ReadFunctionInfo(CManager& manager, afk_device_s* device, int waitMs = 1000);
FunctionInfo CachedFunctionInfo(afk_device_s* device);
int DeviceInt(afk_device_s* device, int code);

afk_query_record_s MakeQuery(int channel, int type, const NET_TIME& start, const NET_TIME& end, const char* card,
                             uint32_t bTime, int option, bool extended);

// Media sessions (sub-connections) of playback (kind 3) and download (kind 4).
ITransferSessions* Sessions(CManager& manager);
int OpenSession(CManager& manager, afk_device_s* device, int channel, int kind, afk_connect_param_t& conn);
void CloseSessionLater(CManager& manager, afk_device_s* device, uint32_t connectId);
void CloseSession(CManager& manager, afk_device_s* device, uint32_t connectId);

// A request's compact JSON text in a new[] buffer the caller frees (null
// when it cannot be had); `len` is its length.
char* NewRequestText(const Json::Value& root, int& len);

// Date first, then time of day.
inline long long DayNumber(const NET_TIME& t)
{
    return t.dwYear * 10000LL + t.dwMonth * 100LL + t.dwDay;
}
inline long long ClockNumber(const NET_TIME& t)
{
    return t.dwHour * 10000LL + t.dwMinute * 100LL + t.dwSecond;
}
inline int CompareTime(const NET_TIME& a, const NET_TIME& b)
{
    const long long d = DayNumber(a) - DayNumber(b);
    if (d != 0) return d < 0 ? -1 : 1;
    const long long c = ClockNumber(a) - ClockNumber(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
inline NET_TIME NextSecond(const NET_TIME& t)
{
    return GetSeekTimeByOffsetTime(t, 1);
}

} // namespace recordmdl

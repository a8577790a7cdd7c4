// Position-device reports as the channel hands them on: the GPS text and the
// temperature/humidity record, each from a buffer of exactly the length
// received (reports carry no terminator).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "control/GPSSubcrible.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<unsigned char[]> exact(new unsigned char[size ? size : 1]);
    if (size) memcpy(exact.get(), data, size);
    _GPS_Info gps;
    ALARM_STATE_INFO alarms;
    if (ParseGpsReport(reinterpret_cast<const char*>(exact.get()), size, gps, alarms) &&
        (alarms.nAlarmCount < 0 || alarms.nAlarmCount > kGpsAlarmCodesMax))
        __builtin_trap();
    _GPS_TEMP_HUMIDITY_INFO climate;
    ParseGpsClimateReport(exact.get(), size, climate);
    return 0;
}

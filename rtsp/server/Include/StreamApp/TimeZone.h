#pragma once
// The device's time-zone table and the conversions between UTC and a zone's
// local time used by playback requests. Each conversion gives 0, or -1 for a
// zone index outside the table (the output is then left alone).

#include "Infra/Time.h"
#include "StreamRuv/MediaSessionRecords.h"

namespace Velkor {
namespace StreamApp {

struct TimeZoneEntry {
    int index;
    const char* name;
    int offset;  // seconds east of UTC
};

const int kTimeZoneCount = 33;
extern const TimeZoneEntry g_TimeZone[kTimeZoneCount];

int utcTime2localTime(StreamRuv::UtcTime utc, Infra::CTime& local, int tz);
int utcTime2localTime(StreamRuv::UtcTime utc, StreamRuv::UtcTime& local, int tz);
int localTime2utcTime(Infra::CTime local, StreamRuv::UtcTime& utc, int tz);
int localTime2utcTime(StreamRuv::UtcTime local, StreamRuv::UtcTime& utc, int tz);

} // namespace StreamApp
} // namespace Velkor

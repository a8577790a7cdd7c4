// Filling the heads of the event stream's later records.
#pragma once

#include "EventDecoding.h"
#include "rpc/JsonTime.h"
#include "devicesdk/EventBlocksSdk.h"
#include "rpc/PersonReaders.h"

namespace eventstream {

inline void fillHead(const EventContext& e, int first, tagEVENT_STREAM_HEAD_A& head)
{
    head.nAction = first;
    head.nChannelID = e.channel;
    head.PTS = e.info.PTS;
    head.UTC = e.info.UTC;
    head.nEventID = static_cast<int>(e.info.nEventID);
}

inline void fillHead(const EventContext& e, int first, tagEVENT_STREAM_HEAD_B& head)
{
    head.nAction = first;
    head.nEventID = static_cast<int>(e.info.nEventID);
    head.PTS = e.info.PTS;
    head.UTC = e.info.UTC;
    head.nChannelID = e.channel;
}

inline void fillHead(const EventContext& e, int first, tagEVENT_STREAM_HEAD_D& head)
{
    head.nAction = first;
    head.UTC = e.info.UTC;
}

// A record that begins with a head, the head filled.
template <class Record>
Record* headedRecord(const EventContext& e, __EVENT_DATA& out, int first)
{
    Record* r = newRecord<Record>(e, out);
    if (r) fillHead(e, first, r->stuHead);
    return r;
}

// The records that are head A alone, the action first.
inline bool headAWithAction(const EventContext& e, __EVENT_DATA& out)
{
    return headedRecord<tagALARM_HEAD_A_INFO>(e, out, e.action) != nullptr;
}

inline void gpsIfPresent(const JValue& data, _NET_GPS_STATUS_INFO& gps)
{
    if (Present(data, "GPS")) ParseGPSStatusInfo(data["GPS"], &gps);
}

// The member's seconds since 1970 as a calendar time, milliseconds 0.
inline void utcTime(const JValue& data, const char* name, NET_TIME_EX& time)
{
    time = GetNetTimeByUTCTime(static_cast<long>(u32(data, name)));
}
// The same with the seconds read as a signed number.
inline void signedUtcTime(const JValue& data, const char* name, NET_TIME_EX& time)
{
    time = GetNetTimeByUTCTime(static_cast<long>(i32(data, name)));
}

} // namespace eventstream

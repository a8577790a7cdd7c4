// The head that the detection records fill from the event's "Data" itself:
// PTS, event time with its millisecond, event ID.
#pragma once

#include "EventDecoding.h"

namespace eventstream {

template <class Record>
bool ParseCommonEventInfo(const JValue& data, Record& record)
{
    if (Present(data, "PTS")) record.PTS = CheckedJson::DoubleOr(data["PTS"]);
    if (Present(data, "UTC")) record.UTC = GetNetTimeByUTCTime(static_cast<long>(u32(data, "UTC")));
    if (Present(data, "UTCMS")) record.UTC.dwMillisecond = u32(data, "UTCMS");
    if (Present(data, "EventID")) record.nEventID = i32(data, "EventID");
    return true;
}

} // namespace eventstream

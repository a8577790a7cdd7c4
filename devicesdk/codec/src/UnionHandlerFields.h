// A record's event handler and week table, which travel together as one
// "EventHandler" member: converted through a working union on the heap (it
// is over 300 KiB), false when that cannot be had.
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "codec/AlarmEventHandler.h"

namespace unionhandler {

using Week = tagCFG_TIME_SECTION[7][6];

inline bool read(const DuzADE::Json::Value& value, tagCFG_ALARM_MSG_HANDLE& handle, Week& week)
{
    std::unique_ptr<__CFG_UNION_EVENT_HANDLE> both(new (std::nothrow) __CFG_UNION_EVENT_HANDLE);
    if (!both) return false;
    ParseEventHandler(value, both.get());
    std::memcpy(&handle, &both->stuEventHandler, sizeof handle);
    std::memcpy(week, both->stuTimeSection, sizeof week);
    return true;
}

inline bool write(const tagCFG_ALARM_MSG_HANDLE& handle, const Week& week, DuzADE::Json::Value& value)
{
    std::unique_ptr<__CFG_UNION_EVENT_HANDLE> both(new (std::nothrow) __CFG_UNION_EVENT_HANDLE);
    if (!both) return false;
    std::memcpy(&both->stuEventHandler, &handle, sizeof handle);
    std::memcpy(both->stuTimeSection, week, sizeof week);
    PacketEventHandler(both.get(), value);
    return true;
}

} // namespace unionhandler

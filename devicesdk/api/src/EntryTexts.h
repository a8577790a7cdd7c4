// The texts entry and leave lines write for times and record files.
#pragma once

#include <cstdio>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonTime.h"

namespace family {

// "YYYY-MM-DD hh:mm:ss" (and the milliseconds of the long form), or "NULL".
struct TimeText {
    explicit TimeText(const NET_TIME* t)
    {
        if (t)
            snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t->dwYear, t->dwMonth, t->dwDay, t->dwHour,
                     t->dwMinute, t->dwSecond);
    }
    explicit TimeText(const NET_TIME_EX* t)
    {
        if (t)
            snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u %02u", t->dwYear, t->dwMonth, t->dwDay,
                     t->dwHour, t->dwMinute, t->dwSecond, t->dwMillisecond);
    }
    char text[80] = "NULL";
};

// "driveno=%u,startcluster=%u" of a record file, or its pointer.
struct RecordText {
    explicit RecordText(const NET_RECORDFILE_INFO* r)
    {
        if (r)
            snprintf(text, sizeof text, "driveno=%u,startcluster=%u", r->driveno, r->startcluster);
        else
            snprintf(text, sizeof text, "lpRecordFile=%p", static_cast<const void*>(r));
    }
    char text[64];
};

} // namespace family

// One section of a legacy weekly schedule: enable (or a record-type mask)
// and the begin and end times. Schedules are 7 days of 6 sections.
#pragma once

struct tagQX_TSECT {
    int iEnable;
    int iBeginHour;
    int iBeginMin;
    int iBeginSec;
    int iEndHour;
    int iEndMin;
    int iEndSec;
};
static_assert(sizeof(tagQX_TSECT) == 28, "time section");

const int QX_WEEK_DAYS = 7;
const int QX_DAY_SECTIONS = 6;

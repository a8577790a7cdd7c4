// The small records the configuration codecs share, with their JSON forms:
// rectangles and points as arrays, time sections as "mask hh:mm:ss-hh:mm:ss",
// times as "YYYY-MM-DD hh:mm:ss". Records whose first member is nStructSize
// are size-versioned (see ParamConvert.h).
#pragma once

#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/ClientRecordsSdk.h"

struct tagCFG_NET_TIME {
    int nStructSize;
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
};

struct AV_CFG_TimeSection {
    int nStructSize;
    int nMask;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
};

struct tagAV_CFG_Point {
    int nStructSize;
    int nX;
    int nY;
};

struct tagAV_CFG_Size {
    int nStructSize;
    int nWidth;
    int nHeight;
};

static_assert(sizeof(AV_CFG_ChannelName) == 264, "exported layout");

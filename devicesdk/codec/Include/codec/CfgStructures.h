// The small records the configuration codecs share, with their JSON forms:
// rectangles and points as arrays, time sections as "mask hh:mm:ss-hh:mm:ss",
// times as "YYYY-MM-DD hh:mm:ss". Records whose first member is nStructSize
// are size-versioned (see ParamConvert.h).
#pragma once

#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/CfgStructuresSdk.h"

struct tagCFG_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
};

// A point of a region: x and y.
struct tagCFG_POLYGON {
    int nX;
    int nY;
};

// One channel's title ("ChannelTitle").
struct AV_CFG_ChannelName {
    int nStructSize;
    int nSerialNo;
    char szName[256];
};
static_assert(sizeof(AV_CFG_ChannelName) == 264, "exported layout");

// What composite screens a set of output channels can form: asked by the
// extended configuration, answered by the wall manager's request.
#pragma once

#include <cstdint>
#include "devicesdk/CompositeCapsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

struct tagNET_OUT_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nModeNum;
    tagQX_SPLIT_MODE emModes[64];
    int nMaxFreeWindow;
};

// What composite screens a set of output channels can form: asked by the
// extended configuration, answered by the wall manager's request.
#pragma once

#include <cstdint>
#include "devicesdk/CompositeCapsSdk.h"

// Window-layout numbers of split screens (named by the split family).
enum tagQX_SPLIT_MODE : int {};

struct tagNET_OUT_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nModeNum;
    tagQX_SPLIT_MODE emModes[64];
    int nMaxFreeWindow;
};

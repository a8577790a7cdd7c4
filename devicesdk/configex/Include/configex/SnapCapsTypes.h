// The snapshot capabilities of one channel as the caller receives them
// (no size members): resolutions as codes (height << 16 | width), frame
// rates, qualities, and masks of snapshot modes and picture formats.
#pragma once

#include <cstdint>

struct tagNET_IN_SNAP_CFG_CAPS {
    int nChannelId;
};
struct tagNET_OUT_SNAP_CFG_CAPS {
    int nResolutionTypeNum;
    uint32_t stuResolutionTypes[64];
    int nFramesPerSecNum;
    int nFramesPerSecList[128];
    int nQualityNum;
    int nQualityList[32];
    uint32_t dwModeMask;
    uint32_t dwFormatMask;
};
static_assert(sizeof(tagNET_OUT_SNAP_CFG_CAPS) == 916, "the caller's record");

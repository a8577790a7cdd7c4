// The factory default of the encode plan (`CLIENT_GetDevDefaultConfig`,
// operate type 1400): one structure per plan entry, each with its `dwSize`.
#pragma once

#include <cstdint>

// `bEnable` 1 when the device returned an entry for this structure;
// `emResolution` the image-size code of the resolution name (255 unknown).
struct tagNET_ENCODE_PLAN_INFO {
    uint32_t dwSize;
    int bEnable;
    uint32_t nExpectTime;
    int emResolution;
    uint32_t nBitRate;
    uint32_t nPacketSize;
};
static_assert(sizeof(tagNET_ENCODE_PLAN_INFO) == 24, "encode plan");

// The events asked for and their linkages; the event requests own their
// members, this module reads only the leading `dwSize` of each.
struct tagNET_IN_EVENT_LINK;
struct tagNET_OUT_EVENT_LINK;

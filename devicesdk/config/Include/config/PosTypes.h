// Public records of the POS query (state type 0x1575): every point-of-sale
// terminal of a device with its serial framing and linked channels, and its
// event linkage in an array the caller provides.
#pragma once

#include <cstdint>

#include "config/LegacyTimeSection.h"
#include "rpc/PosRecords.h"

struct tagNET_POS_ALL_INFO {
    uint32_t dwSize;
    int nCapacity;  // in: the entries and event links wanted
    int nRetPosNum; // out
    tagNET_POS_INFO stuPosInfo[256];
    // The caller's event links, one after another at the current record's size.
    tagNET_POS_EVENT_LINK* pstuEventLinks;
};

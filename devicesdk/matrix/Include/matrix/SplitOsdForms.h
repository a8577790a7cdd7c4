// The older overlay records (8 per window) converted to and from the
// extended ones (256) that carry them out, and the extended setter's output
// record (part of its signature, neither read nor written).
#pragma once

#include <cstdint>

#include "display/SplitOsd.h"
#include "devicesdk/MonitorWallSdk.h"

void GetOsdStructConvert(const tagQX_IN_SPLIT_GET_OSD* from, tagNET_IN_SPLIT_GET_OSD_EX* to);
// At most 8 overlays, only when both records hold all their overlays.
void GetOsdStructConvert(const tagNET_OUT_SPLIT_GET_OSD_EX* from, tagQX_OUT_SPLIT_GET_OSD* to);
void SetOsdStructConvert(const tagQX_IN_SPLIT_SET_OSD* from, tagNET_IN_SPLIT_SET_OSD_EX* to);

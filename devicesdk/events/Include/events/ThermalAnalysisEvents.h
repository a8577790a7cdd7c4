// Records of the event stream's later thermal, fire, audio and
// video-analysis events. Part of the SDK's function interface: field order
// and widths are fixed.
#pragma once

#include <cstdint>

#include "events/EventStreamBlocks.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "rpc/LegacyEventHandler.h"
#include "devicesdk/ThermalAnalysisEventsSdk.h"

struct tagALARM_RETROGRADE_DETECTION_INFO { // 0x31FA
    tagEVENT_STREAM_HEAD_A stuHead;
    int nCount;
    uint8_t byReserved[1024];
};

struct tagALARM_HEAD_D_INFO { // 0x3213 "ShakeDetection"
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
};


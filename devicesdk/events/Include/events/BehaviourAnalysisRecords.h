// The behaviour-analysis records among the traffic vehicle codes: electric
// sparks, running, retrograde movement, objects in a region, removal,
// parking, prisoners rising, fence crossing, crowd density and queues. Part
// of the SDK's function interface: field order and widths are fixed. Each
// owns its objects' picture paths.
#pragma once

#include <cstdint>

#include "devicesdk/IntelligentSdk.h"
#include "events/IntelliCommonInfo.h"

struct DEV_EVENT_DENSITYDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    tagNET_POLY_POINTS stuDetectRegion; // 20 points, as every region
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int nUnit;
    int nValue;
};

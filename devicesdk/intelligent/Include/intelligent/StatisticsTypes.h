// The records of the statistics operations: the traffic-flow subscription
// and search, and the people-counting search.
#pragma once

#include <cstdint>

#include "intelligent/PictureSubscription.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(__NET_IN_FINDNUMBERSTAT) == 64, "the people-counting search input");

static_assert(sizeof(NUMBERSTAT_RECORD) == 120, "one people-counting record");

// One running flow-statistics search; its address is the search handle.
struct CFluxStatFindInfo {
    afk_device_s* device;
    uint32_t token;
    uint32_t requestKind;
    int result;
    int status;
};

// One running people-counting search; its address is the search handle.
struct CNumberStatFindInfo {
    afk_device_s* device;
    int channel;
    uint32_t token;
    uint32_t requestKind;
    int totalCount;
    __NET_OUT_DOFINDNUMBERSTAT* output;
    int result;
    int status;
};

// The exported records of a SCADA unit's points: point lists, device
// information and capabilities (each as input and output in one combined
// record), thresholds and set-points. They cross the library's binary
// interface; the records that carry an array of the caller's own are in
// rpc/ScadaTypes.h.
#pragma once

#include <cstdint>

#include "rpc/ScadaTypes.h"
#include "devicesdk/ScadaStructsSdk.h"
#include "devicesdk/PointStateRecordsSdk.h"

enum tagEM_NET_SCADA_POINT_TYPE { EM_NET_SCADA_POINT_TYPE_UNKNOWN = 0, EM_NET_SCADA_POINT_TYPE_ALL, EM_NET_SCADA_POINT_TYPE_YC,
                                  EM_NET_SCADA_POINT_TYPE_YX, EM_NET_SCADA_POINT_TYPE_YT, EM_NET_SCADA_POINT_TYPE_YK };

struct tagNET_SCADA_POINT_LIST_INFO {
    uint32_t dwSize;
    tagNET_IN_SCADA_POINT_LIST_INFO stuIn;
    tagNET_OUT_SCADA_POINT_LIST_INFO stuOut;
};

struct tagNET_SCADA_INFO {
    uint32_t dwSize;
    tagNET_IN_SCADA_INFO stuIn;
    tagNET_OUT_SCADA_INFO stuOut;
};

struct tagNET_SCADA_CAPS {
    uint32_t dwSize;
    tagNET_IN_SCADA_CAPS stuIn;
    tagNET_OUT_SCADA_CAPS stuOut;
};


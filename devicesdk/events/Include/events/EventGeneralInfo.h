// The general information of one event, shared by the event stream and the
// intelligent events. Part of the SDK's function interface: field order and
// widths are fixed.
#pragma once

#include "rpc/JsonTime.h"

struct EVENT_GENERAL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    unsigned int nEventID;
    // The event stream's "Count"; intelligent events leave it zero.
    int nEventCount;
    int nReserved;
};
static_assert(sizeof(EVENT_GENERAL_INFO) == 192, "general event information");

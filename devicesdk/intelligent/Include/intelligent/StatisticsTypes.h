// The records of the statistics operations: the traffic-flow subscription
// and search, and the people-counting search.
#pragma once

#include <cstdint>

#include "intelligent/PictureSubscription.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"

struct __NET_IN_TRAFFICFLUXSTAT {
    uint32_t dwSize;
    fRealLoadPicCallBack cbData;
    long dwUser;
};
struct __NET_OUT_TRAFFICFLUXSTAT {
    uint32_t dwSize;
};

struct __NET_IN_TRAFFICSTARTFINDSTAT {
    uint32_t dwSize;
    NET_TIME StartTime;
    NET_TIME EndTime;
    int nWaitTime;
};
struct __NET_OUT_TRAFFICSTARTFINDSTAT {
    uint32_t dwSize;
    uint32_t dwTotalCount; // not written: the reply's count stays with the search
};

struct __NET_IN_TRAFFICDOFINDSTAT {
    uint32_t dwSize;
    int nCount; // the caller's array holds at least this many records
    int nWaitTime;
};
struct __NET_OUT_TRAFFICDOFINDSTAT {
    uint32_t dwSize;
    uint32_t dwReserved;
    int nCount;
    tagQX_TRAFFICFLOWSTAT* pstuTrafficFlowStat;
};

// Granularity: 1 hour, 2 day, 3 week, 4 month, 5 season, 6 year, else minute.
struct __NET_IN_FINDNUMBERSTAT {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nGranularityType;
    int nWaitTime;
};
static_assert(sizeof(__NET_IN_FINDNUMBERSTAT) == 64, "the people-counting search input");
struct __NET_OUT_FINDNUMBERSTAT {
    uint32_t dwSize;
    int dwTotalCount;
};
struct __NET_IN_DOFINDNUMBERSTAT {
    uint32_t dwSize;
    int nBeginNumber;
    int nCount;
    int nWaitTime;
};

struct NUMBERSTAT_RECORD {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nEnteredSubTotal;
    int nExitedSubtotal;
    int nAvgInside;
    int nMaxInside;
    int nEnteredWithHelmet;
    int nEnteredWithoutHelmet;
    int nExitedWithHelmet;
    int nExitedWithoutHelmet;
};
static_assert(sizeof(NUMBERSTAT_RECORD) == 120, "one people-counting record");

struct __NET_OUT_DOFINDNUMBERSTAT {
    uint32_t dwSize;
    int nCount;
    NUMBERSTAT_RECORD* pstuNumberStat;
    uint32_t nBufferLen; // bytes
};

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

// Public structures of the extended JSON-RPC operations: the configuration
// file deletion, the view range set by an object, the scenic-spot points and
// capabilities and the backup sources of a video-wall window. Each begins
// with the size its caller knows.
#pragma once

#include <cstdint>

struct tagCFG_DELETEFILE {
    uint32_t dwSize;
};

struct tagNET_IN_SET_VIEW_RANGE_BY_OBJECT {
    uint32_t dwSize;
    int nChannel;
    int nDistance;
    int nWidth;
    int nScreenRatio;
};

struct tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT {
    uint32_t dwSize;
};

struct tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO {
    uint32_t dwSize;
    int nChannel;
    int nOffset;
    int nLimit;
};

// One scenic-spot point: a numbered, titled PTZ position.
struct NET_SCENICSPOT_POINT_INFO {
    int nIndex;
    bool bEnable;
    bool bTitleAttribute;
    int nPosition[3];
    int nPoint[2];
    char szTitleName[64];
    uint8_t byTitleType;
    uint8_t byReserved[35];
};
static_assert(sizeof(NET_SCENICSPOT_POINT_INFO) == 128, "one point");

const int kMaxScenicSpotPoints = 256;

struct tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO {
    uint32_t dwSize;
    int nTotal;
    int nRetNum;
    NET_SCENICSPOT_POINT_INFO stuPointInfos[kMaxScenicSpotPoints];
};

struct tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO {
    uint32_t dwSize;
    int nChannel;
    int nIndex;
    bool bEnable;
    bool bTitleAttribute;
    int nPosition[3];
    int nPoint[2];
    char szTitleName[64];
    uint8_t byTitleType;
};

struct tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO {
    uint32_t dwSize;
};

struct tagNET_IN_SCENICSPOT_GETCAPS_INFO {
    uint32_t dwSize;
    int nChannel;
};

struct tagNET_OUT_SCENICSPOT_GETCAPS_INFO {
    uint32_t dwSize;
    int bEnable;
    int nTotalNum;
    int nRegionNum;
    uint8_t byReserved[256];
};

struct tagQX_SPLIT_SOURCE;

struct tagNET_IN_SETBACKUP_SOURCES_INFO {
    uint32_t dwSize;
    uint32_t nSourceCount;
    tagQX_SPLIT_SOURCE* pstuSources;
};

struct tagNET_OUT_SETBACKUP_SOURCES_INFO {
    uint32_t dwSize;
};

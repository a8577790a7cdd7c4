// The caller's records of the window-manager operations of a split screen:
// each input starts with the output channel and a composite channel id that
// selects the window manager instead of the channel when not empty.
#pragma once

#include <cstdint>

#include "display/SplitWindowNames.h"
#include "devicesdk/WindowManagerTypesSdk.h"

enum tagNET_WINDOW_ZORDER : int {};
enum tagEM_NET_WINDOW_TOUR_ACTION : int {};
enum tagNET_WM_WORK_MODE : int {};

struct tagNET_IN_SPLIT_SET_ZORDER {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagNET_WINDOW_ZORDER emZOrder;
};
struct tagNET_OUT_SPLIT_SET_ZORDER {
    uint32_t dwSize;
    tagQX_WND_ZORDER* pZOders;
    int nMaxWndCount;
    int nWndCount;
};

struct tagNET_IN_SPLIT_SET_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagEM_NET_WINDOW_TOUR_ACTION emAction;
};

struct tagNET_WINDOW_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int nWindow;
    int emStatus;
};
struct tagNET_IN_SPLIT_GET_TOUR_STATUS {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
};
struct tagNET_OUT_SPLIT_GET_TOUR_STATUS {
    uint32_t dwSize;
    tagNET_WINDOW_TOUR_STATUS_INFO* pstuStatus;
    int nMaxStatusCount;
    int nRetStatusCount;
};

struct tagNET_IN_WM_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagNET_WM_WORK_MODE emMode;
};
struct tagNET_IN_WM_GET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
};
struct tagNET_OUT_WM_GET_WORK_MODE {
    uint32_t dwSize;
    tagNET_WM_WORK_MODE emMode;
};

struct tagNET_IN_WM_SET_CORRIDOR_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    unsigned int bCorridorMode;
};
struct tagNET_IN_WM_GET_CORRIDOR_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
};
struct tagNET_OUT_WM_GET_CORRIDOR_MODE {
    uint32_t dwSize;
    int bCorridorMode;
};

struct tagNET_IN_WM_SET_VOLUME_COLUMN {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    unsigned int bVolumeColumn;
};
struct tagNET_IN_WM_GET_VOLUME_COLUMN {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
};
struct tagNET_OUT_WM_GET_VOLUME_COLUMN {
    uint32_t dwSize;
    int bVolumeColumn;
};

struct tagNET_IN_WM_SET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int bEnable;
    char szFileName[128];
};
struct tagNET_IN_WM_GET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
};
struct tagNET_OUT_WM_GET_BACKGROUND {
    uint32_t dwSize;
    int bEnable;
    char szFileName[128];
};

// One correction region; the space after the five numbers is not read.
struct tagNET_FISH_EYE_REGION {
    int nX;
    int nY;
    int nH;
    int nV;
    int bAvailable;
    char byReserved[32];
};
const int kFishEyeRegions = 16;
const int kFishEyeRegionsSent = 9;
struct tagNET_FISH_EYE_INIT_PARAM {
    unsigned int bUseRegion;
    int nCircular;
    int nPanorama;
    int nRegionNum;
    tagNET_FISH_EYE_REGION stuRegions[kFishEyeRegions];
};
struct tagNET_FISH_EYE_EPTZ {
    int nOptWayType;
    int nOptWinNum;
    int nOptWayData;
};
struct tagNET_IN_WM_SET_FISH_EYE_PARAM {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int nPlaceHolder;
    int nCalibrateMode;
    tagNET_FISH_EYE_INIT_PARAM stuInitParam;
    char byReserved[64];
    tagNET_FISH_EYE_EPTZ stuEPtz;
};

// The caller's records of the window-manager operations of a split screen:
// each input starts with the output channel and a composite channel id that
// selects the window manager instead of the channel when not empty.
#pragma once

#include <cstdint>

#include "display/SplitWindowNames.h"
#include "devicesdk/WindowManagerTypesSdk.h"
#include "devicesdk/SplitOperateRecordsSdk.h"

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

struct tagNET_IN_SPLIT_SET_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagEM_NET_WINDOW_TOUR_ACTION emAction;
};

struct tagNET_IN_WM_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagNET_WM_WORK_MODE emMode;
};
struct tagNET_OUT_WM_GET_WORK_MODE {
    uint32_t dwSize;
    tagNET_WM_WORK_MODE emMode;
};

const int kFishEyeRegions = 16;
const int kFishEyeRegionsSent = 9;
static_assert(sizeof(tagNET_FISH_EYE_INIT_PARAM::stuRegions) ==
                  sizeof(tagNET_FISH_EYE_INIT_PARAM::stuRegions[0]) * kFishEyeRegions,
              "tagNET_FISH_EYE_INIT_PARAM::stuRegions holds kFishEyeRegions");

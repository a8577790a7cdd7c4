// The caller's records of a monitor wall and its scene: the wall with its
// blocks and their video outputs, and one split scene per block with its
// windows and their sources. Arrays are a pointer, a capacity and a count.
#pragma once

#include <cstdint>

#include "configreq/ReqCascadeSearch.h"
#include "display/SplitModeNames.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

const int kPowerScheduleDays = 8;
const int kPowerScheduleSections = 6;

static_assert(sizeof(tagQX_MONITORWALL_BLOCK::stuPowerSchedule) ==
                  sizeof(tagQX_MONITORWALL_BLOCK::stuPowerSchedule[0][0]) * kPowerScheduleDays * kPowerScheduleSections,
              "tagQX_MONITORWALL_BLOCK::stuPowerSchedule holds kPowerScheduleDays x kPowerScheduleSections");

struct tagQX_SPLIT_SCENE {
    uint32_t dwSize;
    char szBlockID[128];
    char szControlID[128];
    tagQX_SPLIT_MODE emSplitMode;
    tagQX_SPLIT_WINDOW* pstuWnds;
    int nMaxWndCount;
    int nRetWndCount;
};

struct tagQX_MONITORWALL_SCENE {
    uint32_t dwSize;
    char szName[128];
    char szControlID[128];
    tagQX_MONITORWALL stuMonitorWall;
    tagQX_SPLIT_SCENE* pstuSplitScenes;
    int nMaxSplitSceneCount;
    int nRetSplitSceneCount;
};

struct tagQX_OUT_MONITORWALL_GET_SCENE {
    uint32_t dwSize;
    char szName[128];
    tagQX_MONITORWALL_SCENE stuScene;
};
struct tagQX_IN_MONITORWALL_SET_SCENE {
    uint32_t dwSize;
    int nMonitorWallID;
    tagQX_MONITORWALL_SCENE stuScene;
};

// The caller's records of a monitor wall and its scene: the wall with its
// blocks and their video outputs, and one split scene per block with its
// windows and their sources. Arrays are a pointer, a capacity and a count.
#pragma once

#include <cstdint>

#include "configreq/ReqCascadeSearch.h"
#include "display/SplitModeNames.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"

struct tagQX_MONITORWALL_OUTPUT {
    uint32_t dwSize;
    char szDeviceID[128];
    int nChannel;
    char szName[128];
};

const int kPowerScheduleDays = 8;
const int kPowerScheduleSections = 6;

struct tagQX_MONITORWALL_BLOCK {
    uint32_t dwSize;
    char szName[128];
    char szCompositeID[128];
    char szControlID[128];
    int nColumn;
    int nLine;
    QX_RECT stuRect;
    tagQX_TSECT stuPowerSchedule[kPowerScheduleDays][kPowerScheduleSections];
    tagQX_MONITORWALL_OUTPUT* pstuOutputs;
    int nMaxOutputCount;
    int nRetOutputCount;
};

// Rows before columns here; a block has columns before rows.
struct tagQX_MONITORWALL {
    uint32_t dwSize;
    char szName[128];
    int nGridLine;
    int nGridColumn;
    tagQX_MONITORWALL_BLOCK* pstuBlocks;
    int nMaxBlockCount;
    int nRetBlockCount;
    int bDisable;
    char szDesc[256];
};

struct tagQX_SPLIT_WND_SOURCE {
    uint32_t dwSize;
    int bEnable;
    char szDeviceID[128];
    char szControlID[128];
    int nVideoChannel;
    int nVideoStream;
    int nAudioChannel;
    int nAudioStream;
    int nUniqueChannel;
    int bRemoteDevice;
    tagQX_REMOTE_DEVICE stuRemoteDevice;
};

struct tagQX_SPLIT_WINDOW {
    uint32_t dwSize;
    int bEnable;
    int nWindowID;
    char szControlID[128];
    QX_RECT stuRect;
    int bDirectable;
    int nZOrder;
    tagQX_SPLIT_WND_SOURCE stuSource;
};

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

struct tagQX_IN_MONITORWALL_GET_SCENE {
    uint32_t dwSize;
    int nMonitorWallID;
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
struct tagQX_OUT_MONITORWALL_SET_SCENE {
    uint32_t dwSize;
};

/* The records of the split, video-output, window, collection, overlay,
 * organisation and monitor-wall exports (SplitWallSdk.h), as C callers see them.
 * Most live in SplitWallCommonRecordsSdk.h, which the library compiles
 * against; those left here have a library copy of their own. Each record
 * that is an input or output of a function begins with its own size
 * (dwSize); arrays behind pointers are stepped by their first element's size
 * where the function says so. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H

#include "devicesdk/SplitWallCommonRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_SET_DISPLAY_MODE) == 24, "tagQX_IN_WM_SET_DISPLAY_MODE");

CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_SET_DISPLAY_MODE) == 4, "tagQX_OUT_WM_SET_DISPLAY_MODE");

CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_POWER_CTRL) == 4, "tagQX_OUT_WM_POWER_CTRL");

/* Rectangles (QX_RECT_REGION) stand in DetectedObjectSdk.h. */

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_POWER_CTRL) == 24, "tagQX_IN_WM_POWER_CTRL");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_GET_DISPLAY_MODE) == 24, "tagQX_OUT_WM_GET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_STORAGE_DEVICE_NAME) == 132, "tagQX_STORAGE_DEVICE_NAME");

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_MONITORWALL_AUTO_ADJUST) == 32, "tagQX_IN_MONITORWALL_AUTO_ADJUST");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL) == 32, "tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SET_BACKGROUD_COLOR) == 40, "tagNET_IN_MW_SET_BACKGROUD_COLOR");

typedef struct tagQX_OUT_SPLIT_GET_COLLECTIONS {
    uint32_t dwSize;
    struct tagQX_BLOCK_COLLECTION* pstuCollections;
    int nCollectionCapacity;
    int nCollectionCount;
} tagQX_OUT_SPLIT_GET_COLLECTIONS;

CLIENT_SDK_ASSERT(sizeof(tagNET_SPLIT_OSD) == 448, "tagNET_SPLIT_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_SPLIT_GET_OSD) == 3592, "tagQX_OUT_SPLIT_GET_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_DELETE_COLLECTION) == 24, "tagQX_IN_SPLIT_DELETE_COLLECTION");

CLIENT_SDK_ASSERT(sizeof(tagQX_ORGANIZATION_NODE) == 564, "tagQX_ORGANIZATION_NODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_ORGANIZATION_SET_NODE) == 584, "tagQX_IN_ORGANIZATION_SET_NODE");

/* Split modes are numbers (emSplitMode, emPIPSplitMode, emBootMode). */
typedef struct tagQX_SPLIT_CAPS {
    uint32_t dwSize;
    int nModeCount;
    int emSplitMode[64];
    int nMaxSourceCount;
    int nFreeWindowCount;
    BOOL bSupportMonitorCollection;
    uint32_t dwDisplayType; /* 1 general, 2 picture-in-picture */
    int nPIPModeCount;
    int emPIPSplitMode[64];
    int nInputChannels[256];
    int nInputChannelCount;
    int nBootModeCount;
    int emBootMode[64];
} tagQX_SPLIT_CAPS;

typedef struct tagQX_SPLIT_MODE_INFO {
    uint32_t dwSize;
    int emSplitMode;
    int nGroupID;
    uint32_t dwDisplayType; /* 1 general, 2 picture-in-picture, 3 custom */
} tagQX_SPLIT_MODE_INFO;

/* emMode is the audio output mode's number; nWindow the window heard when
 * one is forced. */
typedef struct tagQX_IN_SET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int nChannel;
    int emMode;
    int nWindow;
} tagQX_IN_SET_AUDIO_OUTPUT;

typedef struct tagQX_OUT_GET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int emMode;
    int nWindow;
    int* pnWindows; /* the caller's array of nMaxWindowCount */
    int nMaxWindowCount;
    int nRetWindowCount;
} tagQX_OUT_GET_AUDIO_OUTPUT;

typedef struct tagNET_IN_MATRIX_SWITCH {
    uint32_t dwSize;
    int emSplitMode;
    int* pnOutputChannels;
    int nOutputChannelCount;
    int* pnInputChannels;
    int nInputChannelCount;
} tagNET_IN_MATRIX_SWITCH;

CLIENT_SDK_ASSERT(sizeof(tagQX_SPLIT_CAPS) == 1828, "tagQX_SPLIT_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_OPEN_WINDOW) == 48, "tagQX_IN_SPLIT_OPEN_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_SET_RECT) == 56, "tagQX_IN_SPLIT_SET_RECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_AUDIO_OUTPUT) == 32, "tagQX_OUT_GET_AUDIO_OUTPUT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MATRIX_SWITCH) == 40, "tagNET_IN_MATRIX_SWITCH");

typedef struct tagQX_BLOCK_COLLECTION {
    uint32_t dwSize;
    int emSplitMode;
    tagQX_WINDOW_COLLECTION stuWindows[128];
    int nWindowCount;
    char szName[64];
    int nScreen;
    char szCompositeID[128];
    tagQX_WINDOW_COLLECTION* pstuWindowsEx;
    int nWindowExCapacity;
    int nWindowExCount;
} tagQX_BLOCK_COLLECTION;

typedef struct tagQX_OUT_SPLIT_GET_WINDOWS {
    uint32_t dwSize;
    tagQX_BLOCK_COLLECTION stuBlockCollection;
} tagQX_OUT_SPLIT_GET_WINDOWS;

typedef struct tagQX_MONITORWALL_COLLECTION {
    uint32_t dwSize;
    char szName[64];
    tagQX_BLOCK_COLLECTION stuBlocks[32];
    int nBlockCount;
    char szControlID[128];
    tagQX_MONITORWALL stuMonitorWall;
} tagQX_MONITORWALL_COLLECTION;

typedef struct tagQX_OUT_WM_GET_COLLECTIONS {
    uint32_t dwSize;
    tagQX_MONITORWALL_COLLECTION* pstuCollections;
    int nCollectionCapacity;
    int nCollectionCount;
} tagQX_OUT_WM_GET_COLLECTIONS;

typedef struct tagQX_SPLIT_SCENE {
    uint32_t dwSize;
    char szBlockID[128];
    char szControlID[128];
    int emSplitMode;
    tagQX_SPLIT_WINDOW* pstuWnds;
    int nMaxWndCount;
    int nRetWndCount;
} tagQX_SPLIT_SCENE;

typedef struct tagQX_MONITORWALL_SCENE {
    uint32_t dwSize;
    char szName[128];
    char szControlID[128];
    tagQX_MONITORWALL stuMonitorWall;
    tagQX_SPLIT_SCENE* pstuSplitScenes;
    int nMaxSplitSceneCount;
    int nRetSplitSceneCount;
} tagQX_MONITORWALL_SCENE;

typedef struct tagQX_OUT_MONITORWALL_GET_SCENE {
    uint32_t dwSize;
    char szName[128];
    tagQX_MONITORWALL_SCENE stuScene;
} tagQX_OUT_MONITORWALL_GET_SCENE;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H */

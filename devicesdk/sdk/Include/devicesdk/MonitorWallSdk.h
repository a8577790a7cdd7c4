/* Monitor walls: scenes, collections, attributes, power schedules, screen controls and tours. */
#ifndef STROVIN_DEVICESDK_MONITORWALLSDK_H
#define STROVIN_DEVICESDK_MONITORWALLSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/ShapesSdk.h"
#include "devicesdk/SplitWallSdk.h"

typedef struct tagQX_IN_MONITORWALL_SET_BACK_LIGHT {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    int nMode;
} tagQX_IN_MONITORWALL_SET_BACK_LIGHT;
typedef struct tagQX_OUT_MONITORWALL_SET_BACK_LIGHT {
    uint32_t dwSize;
} tagQX_OUT_MONITORWALL_SET_BACK_LIGHT;

/* The outputs of a wall (pnOutputs, nOutputCount) adjusted to each other. */
typedef struct tagQX_IN_MONITORWALL_AUTO_ADJUST {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszCompositeID;
    int* pnOutputs;
    int nOutputCount;
} tagQX_IN_MONITORWALL_AUTO_ADJUST;
typedef struct tagQX_OUT_MONITORWALL_AUTO_ADJUST {
    uint32_t dwSize;
} tagQX_OUT_MONITORWALL_AUTO_ADJUST;

/* emSignalType 1 video to 7 CVBS. */
typedef struct tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    int emSignalType;
    int nIndex;
} tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL;
typedef struct tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL {
    uint32_t dwSize;
} tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL;
typedef struct tagNET_IN_MW_GET_BACKGROUDND_COLOR {
    uint32_t dwSize;
    int nMonitorWallID;
} tagNET_IN_MW_GET_BACKGROUDND_COLOR;
typedef struct tagNET_OUT_MW_GET_BACKGROUDND_COLOR {
    uint32_t dwSize;
    tagQX_COLOR_RGBA stuScreenColor;
    tagQX_COLOR_RGBA stuWindowColor;
} tagNET_OUT_MW_GET_BACKGROUDND_COLOR;
typedef struct tagNET_IN_MW_SET_BACKGROUD_COLOR {
    uint32_t dwSize;
    int nMonitorWallID;
    tagQX_COLOR_RGBA stuScreenColor;
    tagQX_COLOR_RGBA stuWindowColor;
} tagNET_IN_MW_SET_BACKGROUD_COLOR;
typedef struct tagNET_OUT_MW_SET_BACKGROUD_COLOR {
    uint32_t dwSize;
} tagNET_OUT_MW_SET_BACKGROUD_COLOR;
typedef struct tagQX_OUT_MONITORWALL_SET_ATTR {
    uint32_t dwSize;
} tagQX_OUT_MONITORWALL_SET_ATTR;
typedef struct tagNET_OUT_MW_SET_POWER_SCHEDULE {
    uint32_t dwSize;
} tagNET_OUT_MW_SET_POWER_SCHEDULE;
typedef struct tagNET_OUT_MW_SET_SCRN_CTRL_PARAM {
    uint32_t dwSize;
} tagNET_OUT_MW_SET_SCRN_CTRL_PARAM;
typedef struct tagNET_IN_MW_GET_SCRN_CTRL_PARAM {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
} tagNET_IN_MW_GET_SCRN_CTRL_PARAM;
typedef struct tagQX_IN_WM_LOAD_COLLECTION {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszName;
} tagQX_IN_WM_LOAD_COLLECTION;
typedef struct tagQX_OUT_WM_LOAD_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_WM_LOAD_COLLECTION;
typedef struct tagQX_IN_WM_SAVE_COLLECTION {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszName;
    const char* pszControlID;
} tagQX_IN_WM_SAVE_COLLECTION;
typedef struct tagQX_OUT_WM_SAVE_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_WM_SAVE_COLLECTION;
typedef struct tagQX_IN_WM_GET_COLLECTIONS {
    uint32_t dwSize;
    int nMonitorWallID;
} tagQX_IN_WM_GET_COLLECTIONS;
typedef struct tagQX_IN_WM_RENAME_COLLECTION {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszOldName;
    const char* pszNewName;
} tagQX_IN_WM_RENAME_COLLECTION;
typedef struct tagQX_OUT_WM_RENAME_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_WM_RENAME_COLLECTION;
typedef struct tagQX_IN_MONITORWALL_GET_SCENE {
    uint32_t dwSize;
    int nMonitorWallID;
} tagQX_IN_MONITORWALL_GET_SCENE;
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
typedef struct tagQX_OUT_MONITORWALL_SET_SCENE {
    uint32_t dwSize;
} tagQX_OUT_MONITORWALL_SET_SCENE;
typedef struct tagQX_IN_MONITORWALL_GET_ARRT_CAPS {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszCompositeID;
    int nOutput;
} tagQX_IN_MONITORWALL_GET_ARRT_CAPS;
typedef struct tagQX_OUTPUT_ATTRIBUTE_CAPS {
    uint32_t dwSize;
    int bSupportVideo;
    uint32_t dwVideoMask;
    int bSupportYPbPr;
    uint32_t dwYPbPrMask;
    int bSupportVGA;
    uint32_t dwVGAMask;
    int bSupportDVI;
    uint32_t dwDVIMask;
    int bSupportMenu;
    uint32_t dwMenuMask;
} tagQX_OUTPUT_ATTRIBUTE_CAPS;
typedef struct tagQX_OUT_MONITORWALL_GET_ARRT_CAPS {
    uint32_t dwSize;
    tagQX_OUTPUT_ATTRIBUTE_CAPS stuCaps;
} tagQX_OUT_MONITORWALL_GET_ARRT_CAPS;
typedef struct tagQX_OUTPUT_ATTRIBUTE {
    uint32_t nAttrBit; /* one bit set */
    int nValue;
} tagQX_OUTPUT_ATTRIBUTE;
typedef struct tagQX_IN_MONITORWALL_SET_ATTR {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    int emAttrType; /* 0 video, 1 YPbPr, 2 VGA, 3 DVI, 4 menu */
    tagQX_OUTPUT_ATTRIBUTE stuAttrs[32];
} tagQX_IN_MONITORWALL_SET_ATTR;
typedef struct tagNET_IN_WM_GET_POWER_SCHEDULE {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
} tagNET_IN_WM_GET_POWER_SCHEDULE;
typedef struct tagNET_OUT_MW_GET_POWER_SCHEDULE {
    uint32_t dwSize;
    tagQX_TSECT stuPowerSchedule[8][6];
} tagNET_OUT_MW_GET_POWER_SCHEDULE;
typedef struct tagNET_IN_MW_SET_POWER_SCHEDULE {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    tagQX_TSECT stuPowerSchedule[8][6];
} tagNET_IN_MW_SET_POWER_SCHEDULE;
typedef struct tagNET_SCREEN_PORT_INFO {
    uint32_t dwSize;
    char szType[16];
    char szAddress[16];
    char szDevice[128];
    int nOutputChannel;
} tagNET_SCREEN_PORT_INFO;
typedef struct tagNET_SCREEN_PORT_GROUP {
    uint32_t dwSize;
    int nPortNum;
    tagNET_SCREEN_PORT_INFO stuPorts[16];
} tagNET_SCREEN_PORT_GROUP;
typedef struct tagNET_WM_SCRN_CTRL_PARAM {
    uint32_t dwSize;
    int nPortIndex;
    QX_COMM_PROP stuCommAttr;
    char szProtocol[32];
    int nResolutionNum;
    int nResolutions[64];
    int nScreenCodeNum;
    char szScreenCodes[256][16];
    int nPortGroupNum;
    tagNET_SCREEN_PORT_GROUP stuPortGroups[256];
} tagNET_WM_SCRN_CTRL_PARAM;
typedef struct tagNET_OUT_MW_GET_SCRN_CTRL_PARAM {
    uint32_t dwSize;
    tagNET_WM_SCRN_CTRL_PARAM stuScrnCtrlParam;
} tagNET_OUT_MW_GET_SCRN_CTRL_PARAM;
typedef struct tagNET_IN_MW_SET_SCRN_CTRL_PARAM {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    tagNET_WM_SCRN_CTRL_PARAM stuScrnCtrlParam;
} tagNET_IN_MW_SET_SCRN_CTRL_PARAM;
typedef struct tagNET_OUT_WM_ATTACH_TOUR {
    uint32_t dwSize;
} tagNET_OUT_WM_ATTACH_TOUR;

typedef struct tagNET_WM_TOUR_STATUS_INFO tagNET_WM_TOUR_STATUS_INFO;

typedef void (*fMonitorWallTourStatusCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_WM_TOUR_STATUS_INFO* pInfo,
                                                void* pReserved, LLONG dwUser);
typedef struct tagNET_IN_WM_ATTACH_TOUR {
    uint32_t dwSize;
    int nMonitorWallID;
    fMonitorWallTourStatusCallBack cbNotify;
    int64_t dwUser;
} tagNET_IN_WM_ATTACH_TOUR;
typedef struct tagQX_IN_MONITORWALL_SET_SCENE {
    uint32_t dwSize;
    int nMonitorWallID;
    tagQX_MONITORWALL_SCENE stuScene;
} tagQX_IN_MONITORWALL_SET_SCENE;

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_MONITORWALL_AUTO_ADJUST) == 32, "tagQX_IN_MONITORWALL_AUTO_ADJUST");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL) == 32, "tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SET_BACKGROUD_COLOR) == 40, "tagNET_IN_MW_SET_BACKGROUD_COLOR");

CLIENT_SDK_API BOOL CLIENT_LoadMonitorWallCollection(LLONG lLoginID,
                                                     const struct tagQX_IN_WM_LOAD_COLLECTION* pInParam,
                                                     struct tagQX_OUT_WM_LOAD_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SaveMonitorWallCollection(LLONG lLoginID,
                                                     const struct tagQX_IN_WM_SAVE_COLLECTION* pInParam,
                                                     struct tagQX_OUT_WM_SAVE_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMonitorWallCollections(LLONG lLoginID,
                                                     const struct tagQX_IN_WM_GET_COLLECTIONS* pInParam,
                                                     struct tagQX_OUT_WM_GET_COLLECTIONS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RenameMonitorWallCollection(LLONG lLoginID,
                                                       const struct tagQX_IN_WM_RENAME_COLLECTION* pInParam,
                                                       struct tagQX_OUT_WM_RENAME_COLLECTION* pOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetScene(LLONG lLoginID, const struct tagQX_IN_MONITORWALL_GET_SCENE* pInParam,
                                               struct tagQX_OUT_MONITORWALL_GET_SCENE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetScene(LLONG lLoginID, const struct tagQX_IN_MONITORWALL_SET_SCENE* pInParam,
                                               struct tagQX_OUT_MONITORWALL_SET_SCENE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetAttributeCaps(LLONG lLoginID,
                                                       const struct tagQX_IN_MONITORWALL_GET_ARRT_CAPS* pstInParam,
                                                       struct tagQX_OUT_MONITORWALL_GET_ARRT_CAPS* pstOutParam,
                                                       int waittime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallAutoAdjust(LLONG lLoginID,
                                                 const struct tagQX_IN_MONITORWALL_AUTO_ADJUST* pstInParam,
                                                 struct tagQX_OUT_MONITORWALL_AUTO_ADJUST* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetAttribute(LLONG lLoginID,
                                                   const struct tagQX_IN_MONITORWALL_SET_ATTR* pstInParam,
                                                   struct tagQX_OUT_MONITORWALL_SET_ATTR* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetBackLight(LLONG lLoginID,
                                                   const struct tagQX_IN_MONITORWALL_SET_BACK_LIGHT* pstInParam,
                                                   struct tagQX_OUT_MONITORWALL_SET_BACK_LIGHT* pstOutParam,
                                                   int waittime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetPowerSchedule(LLONG lLoginID,
                                                       const struct tagNET_IN_WM_GET_POWER_SCHEDULE* pInParam,
                                                       struct tagNET_OUT_MW_GET_POWER_SCHEDULE* pOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetPowerSchedule(LLONG lLoginID,
                                                       const struct tagNET_IN_MW_SET_POWER_SCHEDULE* pInParam,
                                                       struct tagNET_OUT_MW_SET_POWER_SCHEDULE* pOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetScrnCtrlParam(LLONG lLoginID,
                                                       const struct tagNET_IN_MW_GET_SCRN_CTRL_PARAM* pInParam,
                                                       struct tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* pOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetScrnCtrlParam(LLONG lLoginID,
                                                       const struct tagNET_IN_MW_SET_SCRN_CTRL_PARAM* pInParam,
                                                       struct tagNET_OUT_MW_SET_SCRN_CTRL_PARAM* pOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetBackgroudColor(LLONG lLoginID,
                                                        const struct tagNET_IN_MW_GET_BACKGROUDND_COLOR* pInParam,
                                                        struct tagNET_OUT_MW_GET_BACKGROUDND_COLOR* pOutParam,
                                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSetBackgroudColor(LLONG lLoginID,
                                                        const struct tagNET_IN_MW_SET_BACKGROUD_COLOR* pInParam,
                                                        struct tagNET_OUT_MW_SET_BACKGROUD_COLOR* pOutParam,
                                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallSwitchDisplaySignal(LLONG lLoginID,
                                                          const struct tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* pInParam,
                                                          struct tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL* pOutParam,
                                                          int nWaitTime);

/* emType 0-9 names the wall operation; any other fails with CLIENT_ERR_INVALID_PARAM. */
CLIENT_SDK_API BOOL CLIENT_OperateMonitorWall(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                              int nWaitTime);

/* The subscription's handle (0 on failure), kept whole; its tour pushes
 * reach the input's callback until CLIENT_MonitorWallDetachTour. */
CLIENT_SDK_API LLONG CLIENT_MonitorWallAttachTour(LLONG lLoginID, const struct tagNET_IN_WM_ATTACH_TOUR* pInParam,
                                                  struct tagNET_OUT_WM_ATTACH_TOUR* pOutParam, int nWaitTime);

/* FALSE with CLIENT_ERR_INVALID_HANDLE for a handle not attached (also a second time). */
CLIENT_SDK_API BOOL CLIENT_MonitorWallDetachTour(LLONG lAttachHandle);

typedef struct tagCFG_DISPLAY_SOURCE {
    int bEnable;
    char szDevice[128];
    char szControlID[128];
    int nVideoChannel;
    int nVideoStream; /* -1 "Auto", 0 "Main", 1 "Extra1", ... */
    int nAudioChannel;
    int nAudioStream;
    int bDeviceInfoValid;
    AV_CFG_RemoteDevice stuDeviceInfo;
} tagCFG_DISPLAY_SOURCE;
typedef struct tagCFG_MONITORWALL_COLLECTION_TOUR_INFO {
    int nInterval;
    int nCollectionCount;
    char szCollectionGroup[64][128];
} tagCFG_MONITORWALL_COLLECTION_TOUR_INFO;
typedef struct tagCFG_VIDEO_IN_BOUNDARY {
    int nLeft;
    int nUp;
    int nRight;
    int nBottom;
} tagCFG_VIDEO_IN_BOUNDARY;
typedef struct tagCFG_VIDEO_OUT_TITLE {
    char szName[128];
} tagCFG_VIDEO_OUT_TITLE;
typedef struct tagNET_OUT_MONITORWALL_SET_COLL_SCHD {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_SET_COLL_SCHD;
typedef struct tagNET_OUT_MONITORWALL_REMOVE {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_REMOVE;
typedef struct tagNET_OUT_MONITORWALL_SET_ENABLE {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_SET_ENABLE;
typedef struct tagCFG_SPLIT_WINDOW {
    int bEnable;
    int nWindowID;
    char szControlID[128];
    tagCFG_RECT stuRect;
    int bDirectable;
    int nZOrder;
    tagCFG_DISPLAY_SOURCE stuSource;
} tagCFG_SPLIT_WINDOW;
typedef struct tagCFG_BLOCK_COLLECTION {
    char szName[128];
    char szControlID[128];
    int emSplitMode; /* tagCFG_SPLITMODE */
    tagCFG_SPLIT_WINDOW* pstuWindows;
    int nMaxWindows;
    int nRetWindows;
} tagCFG_BLOCK_COLLECTION;
typedef struct tagCFG_MONITORWALL_COLLECTION {
    char szName[128];
    char szControlID[128];
    AV_CFG_MonitorWall stuMonitorWall;
    tagCFG_BLOCK_COLLECTION* pstuBlockCollections;
    int nMaxBlockCollections;
    int nRetBlockCollections;
} tagCFG_MONITORWALL_COLLECTION;
typedef struct tagCFG_MONITORWALL_COLLECTION_LIST {
    tagCFG_MONITORWALL_COLLECTION* pstuCollections;
    int nMaxCollections; /* at least 1 */
    int nRetCollections;
} tagCFG_MONITORWALL_COLLECTION_LIST;

#endif /* STROVIN_DEVICESDK_MONITORWALLSDK_H */

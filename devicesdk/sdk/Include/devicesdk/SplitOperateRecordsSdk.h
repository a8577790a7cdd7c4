/* The records of SplitOperateSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_SPLITOPERATERECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITOPERATERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_IN_SPLIT_SET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
    int bEnable;
    const char* pszFileName;
} tagNET_IN_SPLIT_SET_BACKGROUND;
typedef struct tagNET_IN_SPLIT_GET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_SPLIT_GET_BACKGROUND;
typedef struct tagNET_OUT_SPLIT_GET_BACKGROUND {
    uint32_t dwSize;
    int bEnable;
    char szFileName[256];
} tagNET_OUT_SPLIT_GET_BACKGROUND;
typedef struct tagNET_IN_SPLIT_SET_PREPULLSRC {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nSourceCount;
    const tagQX_SPLIT_SOURCE* pstuSources; /* at the current record size */
} tagNET_IN_SPLIT_SET_PREPULLSRC;
typedef struct tagNET_SPLIT_SET_PREPULLSRC_RESULT {
    uint32_t dwSize;
    int bSuccess;
    uint32_t nErrorCode; /* 0xFFFFFFFF when the device's code has no SDK one */
} tagNET_SPLIT_SET_PREPULLSRC_RESULT;
typedef struct tagNET_OUT_SPLIT_SET_PREPULLSRC {
    uint32_t dwSize;
    int nResultNum; /* capacity on entry, filled on return */
    tagNET_SPLIT_SET_PREPULLSRC_RESULT* pstuResults;
} tagNET_OUT_SPLIT_SET_PREPULLSRC;
typedef struct tagNET_IN_SPLIT_SET_HIGHLIGHT {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int bHighLightEn; /* only 1 means on */
    tagQX_COLOR_RGBA stuColor;
    int nBlinkTimes;
    int nBlinkInterval;
} tagNET_IN_SPLIT_SET_HIGHLIGHT;
typedef struct tagNET_OUT_SPLIT_SET_ZORDER {
    uint32_t dwSize;
    tagQX_WND_ZORDER* pZOders;
    int nMaxWndCount;
    int nWndCount;
} tagNET_OUT_SPLIT_SET_ZORDER;
typedef struct tagNET_IN_SPLIT_GET_TOUR_STATUS {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
} tagNET_IN_SPLIT_GET_TOUR_STATUS;
typedef struct tagNET_WINDOW_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int nWindow;
    int emStatus;
} tagNET_WINDOW_TOUR_STATUS_INFO;
typedef struct tagNET_OUT_SPLIT_GET_TOUR_STATUS {
    uint32_t dwSize;
    tagNET_WINDOW_TOUR_STATUS_INFO* pstuStatus;
    int nMaxStatusCount;
    int nRetStatusCount;
} tagNET_OUT_SPLIT_GET_TOUR_STATUS;
typedef struct tagNET_IN_SPLIT_GET_SCENE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
} tagNET_IN_SPLIT_GET_SCENE;
typedef struct tagNET_IN_SPLIT_OPEN_WINDOWS {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nRectCount;
    const tagNET_RECT* pstuRects;
    int bDirectable;
} tagNET_IN_SPLIT_OPEN_WINDOWS;
typedef struct tagNET_SPLIT_WINDOW_INFO {
    uint32_t dwSize;
    int nWindowID;
    int nZorder;
    char szControlID[128];
} tagNET_SPLIT_WINDOW_INFO;
typedef struct tagNET_OUT_SPLIT_OPEN_WINDOWS {
    uint32_t dwSize;
    tagNET_SPLIT_WINDOW_INFO* pstuWindows;
    int nMaxWindowCount;
    int nRetWindowCount;
} tagNET_OUT_SPLIT_OPEN_WINDOWS;
typedef struct tagNET_OUT_SPLIT_GET_PLAYER {
    uint32_t dwSize;
    long lPlayer;
} tagNET_OUT_SPLIT_GET_PLAYER;
typedef struct tagNET_IN_WM_GET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
} tagNET_IN_WM_GET_WORK_MODE;
typedef struct tagNET_IN_SPLIT_CLOSE_WINDOWS {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    const uint32_t* pnWindowIDs;
    int nWindowCount;
} tagNET_IN_SPLIT_CLOSE_WINDOWS;
typedef struct tagNET_SPLIT_CLOSE_WINDOW_RESULT {
    int bSuccess;
    char byReserved[256];
} tagNET_SPLIT_CLOSE_WINDOW_RESULT;
typedef struct tagNET_OUT_SPLIT_CLOSE_WINDOWS {
    uint32_t dwSize;
    tagNET_SPLIT_CLOSE_WINDOW_RESULT* pstuResults;
    int nMaxResultCount;
    int nRetResultCount;
} tagNET_OUT_SPLIT_CLOSE_WINDOWS;
/* One correction region; the space after the five numbers is not read. */
typedef struct tagNET_FISH_EYE_REGION {
    int nX;
    int nY;
    int nH;
    int nV;
    int bAvailable;
    char byReserved[32];
} tagNET_FISH_EYE_REGION;
typedef struct tagNET_FISH_EYE_INIT_PARAM {
    unsigned int bUseRegion;
    int nCircular;
    int nPanorama;
    int nRegionNum;
    tagNET_FISH_EYE_REGION stuRegions[16];
} tagNET_FISH_EYE_INIT_PARAM;
typedef struct tagNET_FISH_EYE_EPTZ {
    int nOptWayType;
    int nOptWinNum;
    int nOptWayData;
} tagNET_FISH_EYE_EPTZ;
typedef struct tagNET_IN_WM_SET_FISH_EYE_PARAM {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int nPlaceHolder;
    int nCalibrateMode;
    tagNET_FISH_EYE_INIT_PARAM stuInitParam;
    char byReserved[64];
    tagNET_FISH_EYE_EPTZ stuEPtz;
} tagNET_IN_WM_SET_FISH_EYE_PARAM;
typedef struct tagNET_IN_WM_SET_CORRIDOR_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    unsigned int bCorridorMode;
} tagNET_IN_WM_SET_CORRIDOR_MODE;
typedef struct tagNET_IN_WM_GET_CORRIDOR_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
} tagNET_IN_WM_GET_CORRIDOR_MODE;
typedef struct tagNET_OUT_WM_GET_CORRIDOR_MODE {
    uint32_t dwSize;
    int bCorridorMode;
} tagNET_OUT_WM_GET_CORRIDOR_MODE;
typedef struct tagNET_IN_WM_SET_VOLUME_COLUMN {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    unsigned int bVolumeColumn;
} tagNET_IN_WM_SET_VOLUME_COLUMN;
typedef struct tagNET_IN_WM_GET_VOLUME_COLUMN {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
} tagNET_IN_WM_GET_VOLUME_COLUMN;
typedef struct tagNET_OUT_WM_GET_VOLUME_COLUMN {
    uint32_t dwSize;
    int bVolumeColumn;
} tagNET_OUT_WM_GET_VOLUME_COLUMN;
typedef struct tagNET_IN_WM_SET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int bEnable;
    char szFileName[128];
} tagNET_IN_WM_SET_BACKGROUND;
typedef struct tagNET_IN_WM_GET_BACKGROUND {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
} tagNET_IN_WM_GET_BACKGROUND;
typedef struct tagNET_OUT_WM_GET_BACKGROUND {
    uint32_t dwSize;
    int bEnable;
    char szFileName[128];
} tagNET_OUT_WM_GET_BACKGROUND;
typedef struct tagNET_IN_MONITORWALL_ADD {
    uint32_t dwSize;
    tagQX_MONITORWALL stuMonitorWall;
} tagNET_IN_MONITORWALL_ADD;
typedef struct tagNET_OUT_MONITORWALL_ADD {
    uint32_t dwSize;
    int nMonitorWallID;
} tagNET_OUT_MONITORWALL_ADD;
typedef struct tagNET_IN_CTRL_COLLECTIONTOUR {
    uint32_t dwSize;
    int nMonitorWallID;
    int emAction; /* 0 stop, 1 start */
} tagNET_IN_CTRL_COLLECTIONTOUR;
typedef struct tagNET_IN_MONITORWALL_GET_STATUS {
    uint32_t dwSize;
    int nMonitorWallID;
} tagNET_IN_MONITORWALL_GET_STATUS;
typedef struct tagNET_MONITORWALL_STATUS_INFO {
    uint32_t dwSize;
    int nInterval;
    int nGroupCount;
    char szGroups[64][64];
    char szName[64];
} tagNET_MONITORWALL_STATUS_INFO;
typedef struct tagNET_OUT_MONITORWALL_GET_STATUS {
    uint32_t dwSize;
    int emStatus; /* 0 other or none, 1 touring, 2 normal */
    tagNET_MONITORWALL_STATUS_INFO stuStatusInfo;
} tagNET_OUT_MONITORWALL_GET_STATUS;
typedef struct tagMONITORWALL_COLLECTION_SCHEDULE {
    uint32_t dwSize;
    char szName[64];
    tagQX_TSECT stuSchedule[8][6];
} tagMONITORWALL_COLLECTION_SCHEDULE;
typedef struct tagNET_IN_MONITORWALL_SET_COLL_SCHD {
    uint32_t dwSize;
    int nScheduleCount;
    tagMONITORWALL_COLLECTION_SCHEDULE stuSchedules[64];
    int nMonitorWallID;
} tagNET_IN_MONITORWALL_SET_COLL_SCHD;
typedef struct tagNET_IN_MONITORWALL_GET_COLL_SCHD {
    uint32_t dwSize;
    int bAll;
    int nNameCount;
    char szNames[64][64];
    int nMonitorWallID;
} tagNET_IN_MONITORWALL_GET_COLL_SCHD;
typedef struct tagNET_OUT_MONITORWALL_GET_COLL_SCHD {
    uint32_t dwSize;
    int nScheduleCount;
    tagMONITORWALL_COLLECTION_SCHEDULE stuSchedules[64];
} tagNET_OUT_MONITORWALL_GET_COLL_SCHD;
typedef struct tagNET_IN_MONITORWALL_REMOVE {
    uint32_t dwSize;
    int nMonitorWallNum;
    char szNames[32][128];
} tagNET_IN_MONITORWALL_REMOVE;
typedef struct tagNET_MONITORWALL_ENABLE_INFO {
    uint32_t dwSize;
    int bEnable;
    char szName[128];
} tagNET_MONITORWALL_ENABLE_INFO;
typedef struct tagNET_IN_MONITORWALL_SET_ENABLE {
    uint32_t dwSize;
    int nMonitorWallNum;
    tagNET_MONITORWALL_ENABLE_INFO stuEnable[32];
} tagNET_IN_MONITORWALL_SET_ENABLE;
typedef struct tagNET_IN_MONITORWALL_GET_ENABLE {
    uint32_t dwSize;
    int nMonitorWallNum; /* negative: no names */
    char szNames[32][128];
} tagNET_IN_MONITORWALL_GET_ENABLE;
typedef struct tagNET_OUT_MONITORWALL_GET_ENABLE {
    uint32_t dwSize;
    int nMonitorWallNum;
    tagNET_MONITORWALL_ENABLE_INFO stuEnable[32];
} tagNET_OUT_MONITORWALL_GET_ENABLE;
typedef struct tagNET_IN_MONITORWALL_NAME_EXIST {
    uint32_t dwSize;
    const char* pszName;
} tagNET_IN_MONITORWALL_NAME_EXIST;
typedef struct tagNET_OUT_MONITORWALL_NAME_EXIST {
    uint32_t dwSize;
    int bExist;
} tagNET_OUT_MONITORWALL_NAME_EXIST;
typedef struct tagNET_IN_MONITORWALL_RENAME {
    uint32_t dwSize;
    int nMonitorWallID;
    char szNewName[64];
} tagNET_IN_MONITORWALL_RENAME;
typedef struct tagNET_OUT_MONITORWALL_RENAME {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_RENAME;

typedef struct tagNET_IN_SPLIT_SET_ZORDER {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagNET_WINDOW_ZORDER emZOrder;
} tagNET_IN_SPLIT_SET_ZORDER;
typedef struct tagNET_IN_SPLIT_SET_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagEM_NET_WINDOW_TOUR_ACTION emAction;
} tagNET_IN_SPLIT_SET_TOUR;
typedef struct tagNET_OUT_SPLIT_GET_SCENE {
    uint32_t dwSize;
    tagQX_SPLIT_SCENE stuScene;
} tagNET_OUT_SPLIT_GET_SCENE;
typedef struct tagNET_IN_SPLIT_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    tagNET_SPLIT_WORK_MODE emMode;
} tagNET_IN_SPLIT_SET_WORK_MODE;
typedef struct tagNET_IN_SPLIT_GET_PLAYER {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    tagNET_SPLIT_PLAYER_TYPE emType;
    int nWindow;
} tagNET_IN_SPLIT_GET_PLAYER;
typedef struct tagNET_IN_WM_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagNET_WM_WORK_MODE emMode;
} tagNET_IN_WM_SET_WORK_MODE;
typedef struct tagNET_OUT_WM_GET_WORK_MODE {
    uint32_t dwSize;
    tagNET_WM_WORK_MODE emMode;
} tagNET_OUT_WM_GET_WORK_MODE;

#endif /* STROVIN_DEVICESDK_SPLITOPERATERECORDSSDK_H */

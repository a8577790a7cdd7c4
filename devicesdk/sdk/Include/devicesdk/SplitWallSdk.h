/* Decoder outputs and their split windows: split modes, windows, sources, tours, collections,
 * OSD and audio. */
#ifndef STROVIN_DEVICESDK_SPLITWALLSDK_H
#define STROVIN_DEVICESDK_SPLITWALLSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ShapesSdk.h"

typedef int tagQX_SPLIT_DISPLAY_TYPE;
typedef int tagNET_SPLIT_WORK_MODE;
typedef int QX_AUDIO_OUTPUT_MODE;
typedef int tagNET_WINDOW_ZORDER;
typedef int tagEM_NET_WINDOW_TOUR_ACTION;
typedef int tagNET_WM_WORK_MODE;
typedef int tagNET_SPLIT_PLAYER_TYPE;

/* The input of CLIENT_SetDisplayMode; a null pszBlockID names no block. */
typedef struct tagQX_IN_WM_SET_DISPLAY_MODE {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    int nDisplayMode; /* 0 standard, 1 highlight, 2 saving */
} tagQX_IN_WM_SET_DISPLAY_MODE;

/* The outputs of CLIENT_SetDisplayMode and CLIENT_PowerControl carry
 * nothing back; the library neither checks nor writes them. */
typedef struct tagQX_OUT_WM_SET_DISPLAY_MODE {
    uint32_t dwSize;
} tagQX_OUT_WM_SET_DISPLAY_MODE;
typedef struct tagQX_OUT_WM_POWER_CTRL {
    uint32_t dwSize;
} tagQX_OUT_WM_POWER_CTRL;

/* A screen of a wall (a null pszBlockID names no block) switched on or off. */
typedef struct tagQX_IN_WM_POWER_CTRL {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    BOOL bPowerOn;
} tagQX_IN_WM_POWER_CTRL;
typedef struct tagQX_IN_WM_GET_DISPLAY_MODE {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
} tagQX_IN_WM_GET_DISPLAY_MODE;

/* The display modes of one block, into the caller's array of nModeCapacity. */
typedef struct tagQX_BLOCK_DISPLAY_MODE {
    uint32_t dwSize;
    int* pnModes;
    int nModeCapacity;
    int nModeCount;
} tagQX_BLOCK_DISPLAY_MODE;
typedef struct tagQX_OUT_WM_GET_DISPLAY_MODE {
    uint32_t dwSize;
    tagQX_BLOCK_DISPLAY_MODE* pstuBlockModes;
    int nBlockModeCapacity;
    int nBlockModeCount;
} tagQX_OUT_WM_GET_DISPLAY_MODE;

/* One overlay of a split window. */
typedef struct tagNET_SPLIT_OSD {
    uint32_t dwSize;
    BOOL bEnable;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    QX_RECT stuFrontRect;
    QX_RECT stuBackRect;
    BOOL bRoll;
    uint8_t byRollMode;
    uint8_t byRollSpeed;
    uint8_t byFontSize;
    uint8_t byTextAlign;
    uint8_t byType;
    uint8_t byReserved[3];
    char szContent[260];
    float fPitch;
    char szFontType[64];
} tagNET_SPLIT_OSD;

/* The extended form carries up to 256 overlays, the older one 8. */
typedef struct tagNET_IN_SPLIT_GET_OSD_EX {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
} tagNET_IN_SPLIT_GET_OSD_EX;
typedef struct tagNET_OUT_SPLIT_GET_OSD_EX {
    uint32_t dwSize;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[256];
} tagNET_OUT_SPLIT_GET_OSD_EX;
typedef struct tagNET_IN_SPLIT_SET_OSD_EX {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[256];
} tagNET_IN_SPLIT_SET_OSD_EX;
typedef struct tagQX_IN_SPLIT_GET_OSD {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
} tagQX_IN_SPLIT_GET_OSD;
typedef struct tagQX_OUT_SPLIT_GET_OSD {
    uint32_t dwSize;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[8];
} tagQX_OUT_SPLIT_GET_OSD;
typedef struct tagQX_IN_SPLIT_SET_OSD {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[8];
} tagQX_IN_SPLIT_SET_OSD;
typedef struct tagQX_OUT_SPLIT_SET_OSD {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_SET_OSD;

/* Named window arrangements of one output's split. */
typedef struct tagQX_IN_SPLIT_GET_COLLECTIONS {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_SPLIT_GET_COLLECTIONS;
typedef struct tagQX_IN_SPLIT_LOAD_COLLECTION {
    uint32_t dwSize;
    int nChannel;
    const char* pszName;
} tagQX_IN_SPLIT_LOAD_COLLECTION;
typedef struct tagQX_IN_SPLIT_SAVE_COLLECTION {
    uint32_t dwSize;
    int nChannel;
    const char* pszName;
} tagQX_IN_SPLIT_SAVE_COLLECTION;
typedef struct tagQX_IN_SPLIT_RENAME_COLLECTION {
    uint32_t dwSize;
    int nChannel;
    const char* pszOldName;
    const char* pszNewName;
} tagQX_IN_SPLIT_RENAME_COLLECTION;
typedef struct tagQX_IN_SPLIT_DELETE_COLLECTION {
    uint32_t dwSize;
    int nChannel;
    const char* const* ppszNames;
    int nNameCount;
} tagQX_IN_SPLIT_DELETE_COLLECTION;
typedef struct tagQX_OUT_SPLIT_LOAD_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_LOAD_COLLECTION;
typedef struct tagQX_OUT_SPLIT_SAVE_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_SAVE_COLLECTION;
typedef struct tagQX_OUT_SPLIT_RENAME_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_RENAME_COLLECTION;
typedef struct tagQX_OUT_SPLIT_DELETE_COLLECTION {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_DELETE_COLLECTION;
typedef struct tagQX_IN_SPLIT_OPEN_WINDOW {
    uint32_t dwSize;
    int nChannel;
    QX_RECT stuRect;
    BOOL bDirectable;
} tagQX_IN_SPLIT_OPEN_WINDOW;
typedef struct tagQX_OUT_SPLIT_OPEN_WINDOW {
    uint32_t dwSize;
    uint32_t nWindowID;
    uint32_t nZorder;
} tagQX_OUT_SPLIT_OPEN_WINDOW;
typedef struct tagQX_IN_SPLIT_CLOSE_WINDOW {
    uint32_t dwSize;
    int nChannel;
    uint32_t nWindowID;
    const char* pszCompositeID;
} tagQX_IN_SPLIT_CLOSE_WINDOW;
typedef struct tagQX_OUT_SPLIT_CLOSE_WINDOW {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_CLOSE_WINDOW;
typedef struct tagQX_IN_SPLIT_SET_RECT {
    uint32_t dwSize;
    int nChannel;
    uint32_t nWindowID;
    QX_RECT stuRect;
    BOOL bDirectable;
} tagQX_IN_SPLIT_SET_RECT;
typedef struct tagQX_OUT_SPLIT_SET_RECT {
    uint32_t dwSize;
} tagQX_OUT_SPLIT_SET_RECT;
typedef struct tagQX_IN_SPLIT_GET_RECT {
    uint32_t dwSize;
    int nChannel;
    uint32_t nWindowID;
} tagQX_IN_SPLIT_GET_RECT;
typedef struct tagQX_OUT_SPLIT_GET_RECT {
    uint32_t dwSize;
    QX_RECT stuRect;
} tagQX_OUT_SPLIT_GET_RECT;
typedef struct tagQX_IN_SPLIT_SET_TOP_WINDOW {
    uint32_t dwSize;
    int nChannel;
    int nWindowID;
} tagQX_IN_SPLIT_SET_TOP_WINDOW;
typedef struct tagQX_WND_ZORDER {
    uint32_t dwSize;
    int nWindowID;
    int nZorder;
} tagQX_WND_ZORDER;
typedef struct tagQX_OUT_SPLIT_SET_TOP_WINDOW {
    uint32_t dwSize;
    tagQX_WND_ZORDER* pstuZOrders;
    int nMaxZOrderCount;
    int nRetZOrderCount;
} tagQX_OUT_SPLIT_SET_TOP_WINDOW;

/* Decoding policies run from -2 to 2. */
typedef struct tagQX_IN_GET_DEC_POLICY {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
} tagQX_IN_GET_DEC_POLICY;
typedef struct tagQX_OUT_GET_DEC_POLICY {
    uint32_t dwSize;
    int nPolicy;
} tagQX_OUT_GET_DEC_POLICY;
typedef struct tagQX_IN_SET_DEC_POLICY {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nPolicy;
} tagQX_IN_SET_DEC_POLICY;
typedef struct tagQX_OUT_SET_DEC_POLICY {
    uint32_t dwSize;
} tagQX_OUT_SET_DEC_POLICY;
typedef struct tagQX_OUT_SET_AUDIO_OUTPUT {
    uint32_t dwSize;
} tagQX_OUT_SET_AUDIO_OUTPUT;
typedef struct tagQX_IN_GET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_GET_AUDIO_OUTPUT;
typedef struct tagQX_WINDOW_COLLECTION {
    uint32_t dwSize;
    int nWindowID;
    int bEnable;
    QX_RECT_REGION stuRect;
    int bDirectable;
    int nZorder;
    int bSrcEnable;
    char szDevice[128];
    int nVideoChannel;
    int nVideoStream;
    int nAudioChannel;
    int nAudioStream;
    int nUniqueChannel;
} tagQX_WINDOW_COLLECTION;
typedef struct tagQX_VIDEO_OUT_CAPS {
    uint32_t dwSize;
    int bSupportColor;
    int bSupportMargin;
    int nLayers;
    int bSupportPowerMode;
    int bSupportSplitMode;
    uint32_t dwSupportBackground; /* 1 colour, 2 picture */
    int nBindOutput;
    int bSupportAudio;
    uint32_t dwAudioMode; /* 1 main card, 2 sub card */
} tagQX_VIDEO_OUT_CAPS;
typedef struct tagQX_COLOR_BCSH {
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
} tagQX_COLOR_BCSH;
typedef struct tagQX_SIZE {
    int nWidth;
    int nHeight;
} tagQX_SIZE;
typedef struct tagQX_HOT_PLUG_MODE {
    uint32_t dwSize;
    unsigned int emHotPlugMode; /* 0 hot plug, 1 forced */
} tagQX_HOT_PLUG_MODE;
typedef struct tagQX_VIDEO_OUT_OPT {
    uint32_t dwSize;
    QX_RECT_REGION* pstuMargin;
    tagQX_COLOR_BCSH* pstuColor;
    tagQX_COLOR_RGBA* pstuBackColor;
    tagQX_SIZE* pstuSize;
    tagQX_HOT_PLUG_MODE* pstuHotPlugMode;
} tagQX_VIDEO_OUT_OPT;
typedef struct tagQX_VIDEO_OUT_WINDOW {
    uint32_t dwSize;
    int nBackboardID;
    int nScreenID;
    int nWindowID;
} tagQX_VIDEO_OUT_WINDOW;
typedef struct tagQX_IN_SPLIT_GET_WINDOWS {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_SPLIT_GET_WINDOWS;
typedef struct tagQX_IN_ENUM_VIDEO_OUT_MODES {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_ENUM_VIDEO_OUT_MODES;
typedef struct tagQX_VIDEO_OUT_MODE {
    uint32_t dwSize;
    int nWidth;
    int nHeight;
    int nBPP;
    int emFormat; /* 0 auto, 1 TV, 2 VGA, 3 DVI */
    int nRefreshRate;
    int nPhysicalPort;
    int nScanFormat; /* 1 interlaced */
} tagQX_VIDEO_OUT_MODE;
typedef struct tagQX_OUT_ENUM_VIDEO_OUT_MODES {
    uint32_t dwSize;
    tagQX_VIDEO_OUT_MODE* pstuModes;
    int nModeCapacity;
    int nModeCount;
} tagQX_OUT_ENUM_VIDEO_OUT_MODES;
typedef struct tagQX_MONITORWALL_OUTPUT {
    uint32_t dwSize;
    char szDeviceID[128];
    int nChannel;
    char szName[128];
} tagQX_MONITORWALL_OUTPUT;
typedef struct tagQX_MONITORWALL_BLOCK {
    uint32_t dwSize;
    char szName[128];
    char szCompositeID[128];
    char szControlID[128];
    int nColumn;
    int nLine;
    QX_RECT_REGION stuRect;
    tagQX_TSECT stuPowerSchedule[8][6];
    tagQX_MONITORWALL_OUTPUT* pstuOutputs;
    int nMaxOutputCount;
    int nRetOutputCount;
} tagQX_MONITORWALL_BLOCK;
typedef struct tagQX_MONITORWALL {
    uint32_t dwSize;
    char szName[128];
    int nGridLine;
    int nGridColumn;
    tagQX_MONITORWALL_BLOCK* pstuBlocks;
    int nMaxBlockCount;
    int nRetBlockCount;
    int bDisable;
    char szDesc[256];
} tagQX_MONITORWALL;
typedef struct tagQX_SPLIT_WND_SOURCE {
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
} tagQX_SPLIT_WND_SOURCE;
typedef struct tagQX_SPLIT_WINDOW {
    uint32_t dwSize;
    int bEnable;
    int nWindowID;
    char szControlID[128];
    QX_RECT_REGION stuRect;
    int bDirectable;
    int nZOrder;
    tagQX_SPLIT_WND_SOURCE stuSource;
} tagQX_SPLIT_WINDOW;
typedef struct tagQX_SPLIT_CAPS {
    uint32_t dwSize;
    int nModeCount;
    tagQX_SPLIT_MODE emSplitMode[64];
    int nMaxSourceCount;
    int nFreeWindowCount;
    BOOL bSupportMonitorCollection;
    uint32_t dwDisplayType; /* 1 general, 2 picture-in-picture */
    int nPIPModeCount;
    tagQX_SPLIT_MODE emPIPSplitMode[64];
    int nInputChannels[256];
    int nInputChannelCount;
    int nBootModeCount;
    tagQX_SPLIT_MODE emBootMode[64];
} tagQX_SPLIT_CAPS;
typedef struct tagQX_SPLIT_MODE_INFO {
    uint32_t dwSize;
    tagQX_SPLIT_MODE emSplitMode;
    int nGroupID;
    uint32_t dwDisplayType; /* a tagQX_SPLIT_DISPLAY_TYPE */
} tagQX_SPLIT_MODE_INFO;

/* nWindow is the window heard when one is forced. */
typedef struct tagQX_IN_SET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int nChannel;
    QX_AUDIO_OUTPUT_MODE emMode;
    int nWindow;
} tagQX_IN_SET_AUDIO_OUTPUT;
typedef struct tagQX_OUT_GET_AUDIO_OUTPUT {
    uint32_t dwSize;
    QX_AUDIO_OUTPUT_MODE emMode;
    int nWindow;
    int* pnWindows; /* the caller's array of nMaxWindowCount */
    int nMaxWindowCount;
    int nRetWindowCount;
} tagQX_OUT_GET_AUDIO_OUTPUT;
typedef struct tagQX_BLOCK_COLLECTION {
    uint32_t dwSize;
    tagQX_SPLIT_MODE emSplitMode;
    tagQX_WINDOW_COLLECTION stuWindows[128];
    int nWindowCount;
    char szName[64];
    int nScreen;
    char szCompositeID[128];
    tagQX_WINDOW_COLLECTION* pstuWindowsEx;
    int nWindowExCapacity;
    int nWindowExCount;
} tagQX_BLOCK_COLLECTION;
typedef struct tagQX_OUT_SPLIT_GET_COLLECTIONS {
    uint32_t dwSize;
    tagQX_BLOCK_COLLECTION* pstuCollections;
    int nCollectionCapacity;
    int nCollectionCount;
} tagQX_OUT_SPLIT_GET_COLLECTIONS;
typedef struct tagQX_OUT_SPLIT_GET_WINDOWS {
    uint32_t dwSize;
    tagQX_BLOCK_COLLECTION stuBlockCollection;
} tagQX_OUT_SPLIT_GET_WINDOWS;
typedef struct tagQX_SPLIT_SCENE {
    uint32_t dwSize;
    char szBlockID[128];
    char szControlID[128];
    tagQX_SPLIT_MODE emSplitMode;
    tagQX_SPLIT_WINDOW* pstuWnds;
    int nMaxWndCount;
    int nRetWndCount;
} tagQX_SPLIT_SCENE;
typedef struct tagNET_OUT_SPLIT_SET_OSD_EX {
    uint32_t dwSize;
} tagNET_OUT_SPLIT_SET_OSD_EX;
typedef struct tagQX_CASCADE_AUTHENTICATOR {
    uint32_t dwSize;
    char szUser[128];
    char szPwd[128];
    char szSerialNo[48];
} tagQX_CASCADE_AUTHENTICATOR;
typedef struct tagQX_SPLIT_SOURCE {
    uint32_t dwSize;
    int bEnable;
    char szIp[16];
    char szUser[8];
    char szPwd[8];
    int nPort;
    int nVideoChannel;
    int nVideoStream;
    int nDefinition;
    int emProtocol;
    char szDevName[64];
    int nVideoInputChannels;
    int nAudioInputChannels;
    int bEncoderInfo;
    uint8_t byConnType;
    uint8_t byPush;
    uint16_t wServicePort;
    char szIpEx[64];
    uint8_t bySnapMode;
    uint8_t byManufactory;
    uint8_t byDeviceType;
    uint8_t byDecodePolicy;
    int nHttpPort;
    int nRtspPort;
    char szChannelName[64];
    char szServiceIp[16];
    char szDevice[128];
    int bRemoteDevice;
    int nLocalChannel;
    char szDeviceClass[32];
    char szDeviceType[32];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nUniqueChannel;
    tagQX_CASCADE_AUTHENTICATOR stuCascadeAuthenticator;
    int emHint;
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
    int nInterval;
    char szUserEx[128];
    char szPwdEx[128];
    int emPushStream;
} tagQX_SPLIT_SOURCE;
typedef struct tagNET_IN_SETBACKUP_SOURCES_INFO {
    uint32_t dwSize;
    uint32_t nSourceCount;
    tagQX_SPLIT_SOURCE* pstuSources;
} tagNET_IN_SETBACKUP_SOURCES_INFO;
typedef struct tagNET_OUT_SETBACKUP_SOURCES_INFO {
    uint32_t dwSize;
} tagNET_OUT_SETBACKUP_SOURCES_INFO;

/* A window's tour list (nWindowID 0 or more, nSrcCount above 0). */
typedef struct tagNET_IN_SET_TOUR_SOURCE {
    uint32_t dwSize;
    int nChannel;
    int nWindowID;
    tagQX_SPLIT_SOURCE* pstuSrcs;
    int nSrcCount;
} tagNET_IN_SET_TOUR_SOURCE;

/* Outputs that carry nothing back; neither checked nor written. */
typedef struct tagNET_OUT_SET_TOUR_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_SET_TOUR_SOURCE;

/* One window's tour list (nWindowID 0 or more) or every window's (negative);
 * a composite id, when given, names the split in place of nChannel. */
typedef struct tagNET_IN_GET_TOUR_SOURCE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindowID;
} tagNET_IN_GET_TOUR_SOURCE;

/* One window's list, into the caller's array of nMaxSrcCount sources. */
typedef struct tagNET_SPLIT_TOUR_SOURCE {
    uint32_t dwSize;
    tagQX_SPLIT_SOURCE* pstuSrcs;
    int nMaxSrcCount;
    int nRetSrcCount;
} tagNET_SPLIT_TOUR_SOURCE;

/* The windows' lists, into the caller's array of nMaxCount entries. */
typedef struct tagNET_OUT_GET_TOUR_SOURCE {
    uint32_t dwSize;
    tagNET_SPLIT_TOUR_SOURCE* pstuTourSrcs;
    int nMaxCount;
    int nRetCount;
} tagNET_OUT_GET_TOUR_SOURCE;

/* Sources for the split of output nChannel, or of pszCompositeID when
 * emInstanceType is 1; nWindow -1 sets every window in order. */
typedef struct tagNET_IN_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagQX_SPLIT_SOURCE* pstuSources;
    int nSourceCount;
} tagNET_IN_SET_SPLIT_SOURCE;

/* The port a pushing source sends its stream to (0 for a pulled one). */
typedef struct tagNET_SET_SPLIT_SOURCE_RESULT {
    uint32_t dwSize;
    int nPushPort;
} tagNET_SET_SPLIT_SOURCE_RESULT;
typedef struct tagNET_OUT_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    tagNET_SET_SPLIT_SOURCE_RESULT* pstuResults;
    int nMaxResultCount;
    int nRetResultCount;
} tagNET_OUT_SET_SPLIT_SOURCE;
typedef struct tagNET_OUT_SPLIT_SET_MULTI_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_SPLIT_SET_MULTI_SOURCE;

/* What a split tour's callback gets, valid during the call: emStatus 1
 * started, 2 stopped, 0 anything else, and the source the window shows. */
typedef struct tagNET_SPLIT_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int nWindowID;
    int emStatus;
    tagQX_SPLIT_WND_SOURCE stuSource;
} tagNET_SPLIT_TOUR_STATUS_INFO;
typedef struct tagNET_OUT_ATTACH_SPLIT_TOUR {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_SPLIT_TOUR;

/* One window's state: its camera channel, since when, and emMode 0
 * "Display", 1 "Replay", 2 anything else. */
typedef struct tagNET_WINDOW_SOURCE_ITEM {
    int nWindowID;
    int nCameraChannel;
    NET_TIME stuStartTime;
    int emMode;
    uint8_t byReserved[128];
} tagNET_WINDOW_SOURCE_ITEM;

/* What a window-source callback gets; the items are the library's and
 * valid during the call. */
typedef struct tagNET_WINDOW_SOURCE_INFO {
    uint32_t dwSize;
    int nSourceCount;
    tagNET_WINDOW_SOURCE_ITEM* pstuSources;
} tagNET_WINDOW_SOURCE_INFO;
typedef struct tagNET_OUT_ATTACH_WINDOW_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_WINDOW_SOURCE;
typedef void (*fSplitTourStatusCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_SPLIT_TOUR_STATUS_INFO* pInfo,
                                         void* pReserved, LLONG dwUser);
typedef void (*fWindowSourceCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_WINDOW_SOURCE_INFO* pInfo,
                                      void* pReserved, LLONG dwUser);

/* A composite id, when given, names the split in place of nChannel. */
typedef struct tagNET_IN_ATTACH_SPLIT_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    fSplitTourStatusCallBack cbNotify;
    int64_t dwUser;
} tagNET_IN_ATTACH_SPLIT_TOUR;

/* nWindowID -1 reports every window of the split. */
typedef struct tagNET_IN_ATTACH_WINDOW_SOURCE {
    uint32_t dwSize;
    int nWindowID;
    int nChannel;
    const char* pszCompositeID;
    fWindowSourceCallBack cbNotify;
    int64_t dwUser;
} tagNET_IN_ATTACH_WINDOW_SOURCE;

/* Several windows' sources in one request (one source per window), with
 * the split mode and group when bSplitMode is nonzero. */
typedef struct tagNET_IN_SPLIT_SET_MULTI_SOURCE {
    uint32_t dwSize;
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int bSplitMode;
    tagQX_SPLIT_MODE emSplitMode;
    int nGroupID;
    int* pnWindows;
    int nWindowCount;
    tagQX_SPLIT_SOURCE* pstuSources;
} tagNET_IN_SPLIT_SET_MULTI_SOURCE;

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_SET_DISPLAY_MODE) == 24, "tagQX_IN_WM_SET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_SET_DISPLAY_MODE) == 4, "tagQX_OUT_WM_SET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_POWER_CTRL) == 4, "tagQX_OUT_WM_POWER_CTRL");

/* Rectangles (QX_RECT_REGION) stand in DetectedObjectSdk.h. */
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_POWER_CTRL) == 24, "tagQX_IN_WM_POWER_CTRL");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_GET_DISPLAY_MODE) == 24, "tagQX_OUT_WM_GET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagNET_SPLIT_OSD) == 448, "tagNET_SPLIT_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_SPLIT_GET_OSD) == 3592, "tagQX_OUT_SPLIT_GET_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_DELETE_COLLECTION) == 24, "tagQX_IN_SPLIT_DELETE_COLLECTION");
CLIENT_SDK_ASSERT(sizeof(tagQX_SPLIT_CAPS) == 1828, "tagQX_SPLIT_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_OPEN_WINDOW) == 48, "tagQX_IN_SPLIT_OPEN_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_SET_RECT) == 56, "tagQX_IN_SPLIT_SET_RECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_AUDIO_OUTPUT) == 32, "tagQX_OUT_GET_AUDIO_OUTPUT");

CLIENT_SDK_API BOOL CLIENT_GetSplitCaps(LLONG lLoginID, int nChannel, struct tagQX_SPLIT_CAPS* pstuCaps,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitMode(LLONG lLoginID, int nChannel, struct tagQX_SPLIT_MODE_INFO* pstuSplitInfo,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitMode(LLONG lLoginID, int nChannel,
                                        const struct tagQX_SPLIT_MODE_INFO* pstuSplitInfo, int nWaitTime);

/* emSplitMode is a split mode number; a null pnGroupCount is passed on. */
CLIENT_SDK_API BOOL CLIENT_GetSplitGroupCount(LLONG lLoginID, int nChannel, int emSplitMode, int* pnGroupCount,
                                              int nWaitTime);

/* FALSE with CLIENT_ERR_INVALID_PARAM for a null pstuCaps. */
CLIENT_SDK_API BOOL CLIENT_GetVideoOutCaps(LLONG lLoginID, int nChannel, struct tagQX_VIDEO_OUT_CAPS* pstuCaps,
                                           int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetVideoOutOption(LLONG lLoginID, int nChannel,
                                             const struct tagQX_VIDEO_OUT_OPT* pstuVideoOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryVideoOutWindows(LLONG lLoginID, int nChannel, struct tagQX_VIDEO_OUT_WINDOW* pstuWnds,
                                                int nMaxWndCount, int* pnRetWndCount, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OpenSplitWindow(LLONG lLoginID, const struct tagQX_IN_SPLIT_OPEN_WINDOW* pInParam,
                                           struct tagQX_OUT_SPLIT_OPEN_WINDOW* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_CloseSplitWindow(LLONG lLoginID, const struct tagQX_IN_SPLIT_CLOSE_WINDOW* pInParam,
                                            struct tagQX_OUT_SPLIT_CLOSE_WINDOW* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitWindowRect(LLONG lLoginID, const struct tagQX_IN_SPLIT_SET_RECT* pInParam,
                                              struct tagQX_OUT_SPLIT_SET_RECT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitWindowRect(LLONG lLoginID, const struct tagQX_IN_SPLIT_GET_RECT* pInParam,
                                              struct tagQX_OUT_SPLIT_GET_RECT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitTopWindow(LLONG lLoginID, const struct tagQX_IN_SPLIT_SET_TOP_WINDOW* pInParam,
                                             struct tagQX_OUT_SPLIT_SET_TOP_WINDOW* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitWindowsInfo(LLONG lLoginID, const struct tagQX_IN_SPLIT_GET_WINDOWS* pInParam,
                                               struct tagQX_OUT_SPLIT_GET_WINDOWS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_LoadSplitCollection(LLONG lLoginID, const struct tagQX_IN_SPLIT_LOAD_COLLECTION* pInParam,
                                               struct tagQX_OUT_SPLIT_LOAD_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SaveSplitCollection(LLONG lLoginID, const struct tagQX_IN_SPLIT_SAVE_COLLECTION* pInParam,
                                               struct tagQX_OUT_SPLIT_SAVE_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitCollections(LLONG lLoginID, const struct tagQX_IN_SPLIT_GET_COLLECTIONS* pInParam,
                                               struct tagQX_OUT_SPLIT_GET_COLLECTIONS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RenameSplitCollection(LLONG lLoginID,
                                                 const struct tagQX_IN_SPLIT_RENAME_COLLECTION* pInParam,
                                                 struct tagQX_OUT_SPLIT_RENAME_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DeleteSplitCollection(LLONG lLoginID,
                                                 const struct tagQX_IN_SPLIT_DELETE_COLLECTION* pInParam,
                                                 struct tagQX_OUT_SPLIT_DELETE_COLLECTION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetDecodePolicy(LLONG lLoginID, const struct tagQX_IN_SET_DEC_POLICY* pInParam,
                                           struct tagQX_OUT_SET_DEC_POLICY* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDecodePolicy(LLONG lLoginID, const struct tagQX_IN_GET_DEC_POLICY* pInParam,
                                           struct tagQX_OUT_GET_DEC_POLICY* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitAudioOuput(LLONG lLoginID, const struct tagQX_IN_SET_AUDIO_OUTPUT* pInParam,
                                              struct tagQX_OUT_SET_AUDIO_OUTPUT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitAudioOuput(LLONG lLoginID, const struct tagQX_IN_GET_AUDIO_OUTPUT* pInParam,
                                              struct tagQX_OUT_GET_AUDIO_OUTPUT* pOutParam, int nWaitTime);

/* emType selects the player request and the records behind the pointers. */
CLIENT_SDK_API BOOL CLIENT_OperateSplitPlayer(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                              int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_EnumVideoOutModes(LLONG lLoginID, const struct tagQX_IN_ENUM_VIDEO_OUT_MODES* pInParam,
                                             struct tagQX_OUT_ENUM_VIDEO_OUT_MODES* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_PowerControl(LLONG lLoginID, const struct tagQX_IN_WM_POWER_CTRL* pInParam,
                                        struct tagQX_OUT_WM_POWER_CTRL* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetDisplayMode(LLONG lLoginID, const struct tagQX_IN_WM_SET_DISPLAY_MODE* pInParam,
                                          struct tagQX_OUT_WM_SET_DISPLAY_MODE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDisplayMode(LLONG lLoginID, const struct tagQX_IN_WM_GET_DISPLAY_MODE* pInParam,
                                          struct tagQX_OUT_WM_GET_DISPLAY_MODE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitOSD(LLONG lLoginID, const struct tagQX_IN_SPLIT_GET_OSD* pInParam,
                                       struct tagQX_OUT_SPLIT_GET_OSD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitOSD(LLONG lLoginID, const struct tagQX_IN_SPLIT_SET_OSD* pInParam,
                                       struct tagQX_OUT_SPLIT_SET_OSD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitOSDEx(LLONG lLoginID, const struct tagNET_IN_SPLIT_GET_OSD_EX* pInParam,
                                         struct tagNET_OUT_SPLIT_GET_OSD_EX* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitOSDEx(LLONG lLoginID, const struct tagNET_IN_SPLIT_SET_OSD_EX* pInParam,
                                         struct tagNET_OUT_SPLIT_SET_OSD_EX* pOutParam, int nWaitTime);

/* emType 0-20 names the split operation; any other fails with CLIENT_ERR_INVALID_PARAM. */
CLIENT_SDK_API BOOL CLIENT_OperateSplit(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetBackupSources(LLONG lLoginID, const struct tagNET_IN_SETBACKUP_SOURCES_INFO* pInstuParam,
                                            struct tagNET_OUT_SETBACKUP_SOURCES_INFO* pstuOutParam, int nWaitTime);

/* Every record below that begins with dwSize is versioned: the library
 * reads and writes only as far as the caller's dwSize reaches. Arrays of
 * versioned records are stepped by their first element's dwSize. */
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SET_TOUR_SOURCE) == 4, "tagNET_OUT_SET_TOUR_SOURCE");
CLIENT_SDK_ASSERT(sizeof(tagNET_SET_SPLIT_SOURCE_RESULT) == 8, "tagNET_SET_SPLIT_SOURCE_RESULT");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SPLIT_SET_MULTI_SOURCE) == 4, "tagNET_OUT_SPLIT_SET_MULTI_SOURCE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_SPLIT_TOUR) == 4, "tagNET_OUT_ATTACH_SPLIT_TOUR");
CLIENT_SDK_ASSERT(sizeof(tagNET_WINDOW_SOURCE_ITEM) == 164, "tagNET_WINDOW_SOURCE_ITEM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_WINDOW_SOURCE) == 4, "tagNET_OUT_ATTACH_WINDOW_SOURCE");

/* nWindow 0 or more reads one window, a negative one every window up to
 * nMaxCount; *pnRetCount (when given) is how many were written. */
CLIENT_SDK_API BOOL CLIENT_GetSplitSource(LLONG lLoginID, int nChannel, int nWindow,
                                          struct tagQX_SPLIT_SOURCE* pstuSplitSrc, int nMaxCount, int* pnRetCount,
                                          int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitSource(LLONG lLoginID, int nChannel, int nWindow,
                                          const struct tagQX_SPLIT_SOURCE* pstuSplitSrc, int nSrcCount,
                                          int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetTourSource(LLONG lLoginID, const struct tagNET_IN_SET_TOUR_SOURCE* pInParam,
                                         struct tagNET_OUT_SET_TOUR_SOURCE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetTourSource(LLONG lLoginID, const struct tagNET_IN_GET_TOUR_SOURCE* pInParam,
                                         struct tagNET_OUT_GET_TOUR_SOURCE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitSourceEx(LLONG lLoginID, const struct tagNET_IN_SET_SPLIT_SOURCE* pInParam,
                                            struct tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SplitSetMultiSource(LLONG lLoginID, const struct tagNET_IN_SPLIT_SET_MULTI_SOURCE* pInParam,
                                               struct tagNET_OUT_SPLIT_SET_MULTI_SOURCE* pOutParam, int nWaitTime);

/* Subscription handles (0 on failure), kept whole; a detach of a handle not
 * attached (also a second time) is FALSE with CLIENT_ERR_INVALID_HANDLE. */
CLIENT_SDK_API LLONG CLIENT_AttachSplitTour(LLONG lLoginID, const struct tagNET_IN_ATTACH_SPLIT_TOUR* pInParam,
                                            struct tagNET_OUT_ATTACH_SPLIT_TOUR* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachSplitTour(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachWindowsSource(LLONG lLoginID, const struct tagNET_IN_ATTACH_WINDOW_SOURCE* pInParam,
                                                struct tagNET_OUT_ATTACH_WINDOW_SOURCE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachWindowsSource(LLONG lAttachHandle);

/* One window of a composed channel's temporary split: its channel, whether
 * its sound is heard, and where it sits (QX_RECT_REGION, DetectedObjectSdk.h). */
typedef struct tagNET_TEMP_SPLIT_WINDOW {
    int nChannel;
    int bAudio;
    QX_RECT_REGION stuPosition;
    char byReserved[128];
} tagNET_TEMP_SPLIT_WINDOW;

/* emSplitMode is a split mode number; the first nWindowNum windows (at
 * most 36) are sent. */
typedef struct tagNET_IN_SET_TEMP_SPLIT {
    uint32_t dwSize;
    int nComposeChannel;
    int emSplitMode;
    int nWindowNum;
    tagNET_TEMP_SPLIT_WINDOW stuWindows[36];
} tagNET_IN_SET_TEMP_SPLIT;
typedef struct tagNET_OUT_SET_TEMP_SPLIT {
    uint32_t dwSize;
} tagNET_OUT_SET_TEMP_SPLIT;
typedef struct tagNET_IN_GET_TEMP_SPLIT {
    uint32_t dwSize;
    int nComposeChannel;
} tagNET_IN_GET_TEMP_SPLIT;

/* The device's windows, at most 36. */
typedef struct tagNET_OUT_GET_TEMP_SPLIT {
    uint32_t dwSize;
    int emSplitMode;
    int nWindowNum;
    tagNET_TEMP_SPLIT_WINDOW stuWindows[36];
} tagNET_OUT_GET_TEMP_SPLIT;

CLIENT_SDK_ASSERT(sizeof(tagNET_TEMP_SPLIT_WINDOW) == 168, "tagNET_TEMP_SPLIT_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SET_TEMP_SPLIT) == 6064, "tagNET_IN_SET_TEMP_SPLIT");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_TEMP_SPLIT) == 6064, "tagNET_OUT_GET_TEMP_SPLIT");

CLIENT_SDK_API BOOL CLIENT_SetTempSplit(LLONG lLoginID,
                                        tagNET_IN_SET_TEMP_SPLIT *pstInParam,
                                        tagNET_OUT_SET_TEMP_SPLIT *pstOutParam,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetTempSplit(LLONG lLoginID,
                                        tagNET_IN_GET_TEMP_SPLIT *pstInParam,
                                        tagNET_OUT_GET_TEMP_SPLIT *pstOutParam,
                                        int nWaitTime);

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
typedef struct AV_CFG_RecordMode {
    int nStructSize;
    int nMode;
    int nModeExtra1;
    int nModeExtra2;
} AV_CFG_RecordMode;

/* nFormat: 0 "Auto", 1 "TV", 2 "VGA", 3 "DVI", 4 "HDMI", 5 "SPOT", -1 unknown;
 * nScanFormat: 0 progressive, 1 interlaced. */
typedef struct AV_CFG_VideoOutAttr {
    int nStructSize;
    int nMargin[4];
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nWidth;
    int nHeight;
    int nBPP;
    int nFormat;
    int nRefreshRate;
    int bIQIMode;
    int nScanFormat;
} AV_CFG_VideoOutAttr;
typedef struct AV_CFG_MonitorTourMask {
    int nStructSize;
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nValueNum;
    int nValues[64];
} AV_CFG_MonitorTourMask;
typedef struct AV_CFG_MonitorTour {
    int nStructSize;
    int bEnable;
    int nInterval;
    int nMaskNum;
    AV_CFG_MonitorTourMask stuMask[32];
    int nCollectionNum;
    char szCollection[64][64];
} AV_CFG_MonitorTour;

/* One window and its source; a negative nWindowID names no window. */
typedef struct AV_CFG_DisplaySource {
    int nStructSize;
    int nWindowID;
    int bEnable;
    char szDevice[64];
    int nVideoChannel;
    int nVideoStream; /* -1 "Auto", 0 "Main", 1 "Extra1", ... */
    int nAudioChannel;
    int nAudioStream;
    int bWindowEnable;
} AV_CFG_DisplaySource;

/* One node of the collection tree: a directory or a window layout; szPath
 * names the parent directories joined by ".". */
typedef struct AV_CFG_MonitorFavorite {
    int nStructSize;
    int bDir;
    char szName[64];
    char szPath[260];
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nWindowNum;
    AV_CFG_DisplaySource stuWindow[64];
} AV_CFG_MonitorFavorite;

/* Parse: nMaxCount is the capacity of pstuFavorite, nRetCount the nodes
 * returned. Pack: nMaxCount nodes are written. */
typedef struct AV_CFG_MonitorCollection {
    int nStructSize;
    AV_CFG_MonitorFavorite* pstuFavorite;
    int nMaxCount;
    int nRetCount;
} AV_CFG_MonitorCollection;
typedef struct AV_CFG_ChannelDisplaySource {
    int nStructSize;
    int nWindowNum;
    AV_CFG_DisplaySource stuSource[128];
} AV_CFG_ChannelDisplaySource;
typedef struct AV_CFG_RecordSource {
    int nStructSize;
    int bEnable;
    char szDevice[64];
    int nVideoChannel;
    int nVideoStream;
    int nAudioChannel;
    int nAudioStream;
} AV_CFG_RecordSource;
typedef struct AV_CFG_MonitorWallTVOut {
    int nStructSize;
    char szDevice[64];
    int nChannel;
    char szName[64];
} AV_CFG_MonitorWallTVOut;
typedef struct AV_CFG_MonitorWallBlock {
    int nStructSize;
    int nLine;
    int nColumn;
    AV_CFG_Rect stuRect;
    int nTVNum;
    AV_CFG_MonitorWallTVOut stuTVs[128];
    tagCFG_TIME_SECTION stuPowerSchedule[7][6];
    char szName[64];
    char szCompositeID[64];
} AV_CFG_MonitorWallBlock;

/* Some 2.4 MB: work records of it live on the heap. */
typedef struct AV_CFG_MonitorWall {
    int nStructSize;
    char szName[64];
    int nGridLine;
    int nGridColumn;
    int nBlockNum;
    AV_CFG_MonitorWallBlock stuBlocks[128];
    int bDisable; /* the inverse of "Enable" */
    char szDesc[256];
} AV_CFG_MonitorWall;
typedef struct AV_CFG_SpliceScreen {
    int nStructSize;
    char szName[64];
    char szWallName[64];
    int nBlockIndex;
    AV_CFG_Rect stuRect;
} AV_CFG_SpliceScreen;

/* Parse: nMaxDevices is the capacity of pstuDevices, nRetDevices the
 * devices returned. Pack: nMaxDevices devices are written. */
typedef struct tagAV_CFG_RecordBackup {
    int nStructSize;
    uint32_t nBitrateLimit;
    AV_CFG_RemoteDevice* pstuDevices;
    int nMaxDevices;
    int nRetDevices;
} tagAV_CFG_RecordBackup;

/* nRetSpeedNum: the table's length after parsing (it may pass the
 * capacity); the speeds to pack. */
typedef struct tagCFG_RECORD_DOWNLOAD_SPEED {
    uint32_t dwSize;
    int nMaxSpeedNum;
    uint32_t* pdwSpeed;
    int nRetSpeedNum;
} tagCFG_RECORD_DOWNLOAD_SPEED;

/* nRegisterWay: 0 "StandardSIP3261", 1 "PasswordDoubleCertificate",
 * 2 "DigitalDoubleCertificate"; emSignalType 1-8: "CVBS", "SDI", "VGA",
 * "DVI", "HDMI", "YPBPR", "SFP", "HDCVI" (0: none). */
typedef struct tagCFG_VIDEO_IN_INFO {
    char szType[128];
    char szID[128];
    char szName[128];
    char szManufacturer[128];
    char szModel[128];
    char szAddress[256];
    char szCivilCode[128];
    char szOwner[128];
    int bParental;
    int bEnable;
    int nRegisterWay;
    int bSecrecy;
    char szUpperDeviceID[128];
    int nUpperDeviceOutChannel;
    char szRemoteName[128];
    int emSignalType;
} tagCFG_VIDEO_IN_INFO;
typedef struct tagNET_AUDIO_MATRIX_SILENCE_INFO {
    int nMatrix;
    int nOutputCount;
    int nOutputChannel[8];
    char byReserved[64];
} tagNET_AUDIO_MATRIX_SILENCE_INFO;
typedef struct tagNET_IN_AUDIO_MATRIX_SILENCE {
    uint32_t dwSize;
    int bSilenceEnable;
    int nListCount;
    tagNET_AUDIO_MATRIX_SILENCE_INFO* pstuList;
} tagNET_IN_AUDIO_MATRIX_SILENCE;
typedef struct tagNET_OUT_AUDIO_MATRIX_SILENCE {
    uint32_t dwSize;
} tagNET_OUT_AUDIO_MATRIX_SILENCE;
typedef struct tagNET_IN_REBOOT_NET_DECODING_DEV {
    uint32_t dwSize;
    char szDeviceID[64];
    int nDelay;
} tagNET_IN_REBOOT_NET_DECODING_DEV;
typedef struct tagNET_OUT_REBOOT_NET_DECODING_DEV {
    uint32_t dwSize;
} tagNET_OUT_REBOOT_NET_DECODING_DEV;
typedef struct tagNET_VIDEOINFO_CHANNEL {
    int bEnable;
    int emState; /* 0 not listed, 1 idle, 2 playing, 3 monitoring, 4 touring */
    int nNetflow;
    int nBitrate;
    int nFrame;
    int emResolution; /* a capture-size code */
    char byReserved[256];
} tagNET_VIDEOINFO_CHANNEL;
typedef struct tagNET_IN_GET_VIDEOINFO {
    uint32_t dwSize;
} tagNET_IN_GET_VIDEOINFO;
typedef struct tagNET_OUT_GET_VIDEOINFO {
    uint32_t dwSize;
    int nVideoInfoNum;
    tagNET_VIDEOINFO_CHANNEL* pNetVideoChannelInfo;
    int nRetVideoInfoNum;
} tagNET_OUT_GET_VIDEOINFO;

/* The inputs that carry nothing but the player. */
typedef struct tagNET_IN_PLAYER_CLOSE {
    uint32_t dwSize;
    long lPlayer;
} tagNET_IN_PLAYER_CLOSE;
typedef struct tagNET_IN_PLAYER_PAUSE {
    uint32_t dwSize;
    long lPlayer;
    int bPause;
} tagNET_IN_PLAYER_PAUSE;
typedef struct tagNET_IN_PLAYER_SEEK_TIME {
    uint32_t dwSize;
    long lPlayer;
    NET_TIME stuTime;
} tagNET_IN_PLAYER_SEEK_TIME;
typedef struct tagNET_IN_PLAYER_STEP_FRAME {
    uint32_t dwSize;
    long lPlayer;
    int bForward;
} tagNET_IN_PLAYER_STEP_FRAME;
typedef struct tagNET_IN_PLAYER_SET_SPEED {
    uint32_t dwSize;
    long lPlayer;
    float fSpeed;
} tagNET_IN_PLAYER_SET_SPEED;
typedef struct tagNET_IN_PLAYER_SET_VOLUME {
    uint32_t dwSize;
    long lPlayer;
    int nVolume;
} tagNET_IN_PLAYER_SET_VOLUME;
typedef struct tagNET_IN_PLAYER_GET_PLAYLIST {
    uint32_t dwSize;
    long lPlayer;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nLimit;
} tagNET_IN_PLAYER_GET_PLAYLIST;

/* The recording search: stream 1 main, 2-4 extra 1-3. */
typedef struct tagNET_PLAYER_OPEN_CONDITION {
    uint32_t dwSize;
    char szDevice[128];
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emStreamType;
    int nEventCount;
    int nEvents[256];
} tagNET_PLAYER_OPEN_CONDITION;
typedef struct tagNET_OUT_PLAYER_GET_STATE {
    uint32_t dwSize;
    int emState;
} tagNET_OUT_PLAYER_GET_STATE;
typedef struct tagNET_OUT_PLAYER_GET_TIME {
    uint32_t dwSize;
    NET_TIME stuTime;
} tagNET_OUT_PLAYER_GET_TIME;
typedef struct tagNET_OUT_PLAYER_GET_SPEED {
    uint32_t dwSize;
    float fSpeed;
} tagNET_OUT_PLAYER_GET_SPEED;
typedef struct tagNET_OUT_PLAYER_GET_VOLUME {
    uint32_t dwSize;
    int nVolume;
} tagNET_OUT_PLAYER_GET_VOLUME;

/* Full-size items, not versioned one by one. */
typedef struct tagNET_PLAYER_PLAYLIST_ITEM {
    uint32_t dwSize;
    char szFilePath[260];
    char szUrl[260];
    int emProtocol;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagNET_PLAYER_PLAYLIST_ITEM;
typedef struct tagNET_OUT_PLAYER_GET_PLAYLIST {
    uint32_t dwSize;
    tagNET_PLAYER_PLAYLIST_ITEM* pstuItems;
    int nMaxCount;
    int nRetCount;
} tagNET_OUT_PLAYER_GET_PLAYLIST;
typedef struct tagNET_OUT_SPLIT_SET_TOUR {
    uint32_t dwSize;
} tagNET_OUT_SPLIT_SET_TOUR;
typedef struct tagNET_OUT_WM_SET_WORK_MODE {
    uint32_t dwSize;
} tagNET_OUT_WM_SET_WORK_MODE;
typedef struct tagNET_IN_PLAYER_OPEN {
    uint32_t dwSize;
    long lPlayer;
    const char* pszDevice;
    tagNET_PLAYER_OPEN_CONDITION stuCondition;
    int bRemoteDevice;
    tagQX_REMOTE_DEVICE stuRemoteDevice;
} tagNET_IN_PLAYER_OPEN;
typedef struct tagNET_PLAYLIST_TIMESECTION {
    uint32_t dwSize;
    int nEvent;
    tagQX_TSECT* pstuTimeSections;
    int nMaxCount;
    int nRetCount;
} tagNET_PLAYLIST_TIMESECTION;
typedef struct tagNET_OUT_PLAYER_GET_PLAYLIST_TS {
    uint32_t dwSize;
    int nCount;
    tagNET_PLAYLIST_TIMESECTION stuTimeSections[256];
} tagNET_OUT_PLAYER_GET_PLAYLIST_TS;

#endif /* STROVIN_DEVICESDK_SPLITWALLSDK_H */

/* The records of SplitWallRecordsSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_SPLITWALLCOMMONRECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITWALLCOMMONRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Numbers that the devices name by text: a split mode (a family base, 0
 * "Split", 1000 "PIP", 2000 "Free", 3000 "CompositeSplit", plus the window
 * count), a display type (1 general, 2 picture-in-picture, 3 custom), a
 * split's work mode (1 local, 2 replay), an audio output mode (0 auto, 1
 * disable all, 2 force one, 3 enable one, 4 disable one, 5 multi), a
 * window's order step (0 top, 1 bottom, 2 up, 3 down) and tour action (0
 * start, 1 stop), the window manager's work mode (1 display, 2 replay) and
 * a split player's kind (1 file list, 2 file). */
typedef int tagQX_SPLIT_MODE;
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
/* One storage device's name, as CLIENT_GetStorageDeviceNames writes it. */
typedef struct tagQX_STORAGE_DEVICE_NAME {
    uint32_t dwSize;
    char szName[128];
} tagQX_STORAGE_DEVICE_NAME;
/* A colour, each component 0-255. */
typedef struct tagQX_COLOR_RGBA {
    int nRed;
    int nGreen;
    int nBlue;
    int nAlpha;
} tagQX_COLOR_RGBA;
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
/* The organisation tree: directories and logic objects addressed by path. */
typedef struct tagQX_ORGANIZATION_NODE_LOGIC_OBJECT {
    uint32_t dwSize;
    char szName[64];
    char szType[32];
    char szID[128];
    char szControlID[128];
    int nChannel;
} tagQX_ORGANIZATION_NODE_LOGIC_OBJECT;
typedef struct tagQX_ORGANIZATION_NODE_DIRECTORY {
    uint32_t dwSize;
    char szName[64];
    char szControlID[128];
} tagQX_ORGANIZATION_NODE_DIRECTORY;
typedef struct tagQX_ORGANIZATION_NODE {
    uint32_t dwSize;
    int emNodeType; /* 0 a logic object, any other value a directory */
    tagQX_ORGANIZATION_NODE_LOGIC_OBJECT stuLogicObject;
    tagQX_ORGANIZATION_NODE_DIRECTORY stuDirectory;
} tagQX_ORGANIZATION_NODE;
typedef struct tagQX_ORGANIZATION_ADD_NODE_PARAM {
    uint32_t dwSize;
    int nPosition;
    tagQX_ORGANIZATION_NODE stuNode;
} tagQX_ORGANIZATION_ADD_NODE_PARAM;
typedef struct tagQX_ORGANIZATION_ADD_NODE_RESULT {
    uint32_t dwSize;
    int nResult;
    char szPath[260];
} tagQX_ORGANIZATION_ADD_NODE_RESULT;
typedef struct tagQX_ORGANIZATION_NODE_PATH {
    uint32_t dwSize;
    char szPath[260];
} tagQX_ORGANIZATION_NODE_PATH;
typedef struct tagQX_IN_ORGANIZATION_ADD_NODES {
    uint32_t dwSize;
    const char* pszPath;
    tagQX_ORGANIZATION_ADD_NODE_PARAM* pstuNodes;
    int nNodeNum;
} tagQX_IN_ORGANIZATION_ADD_NODES;
typedef struct tagQX_OUT_ORGANIZATION_ADD_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_ADD_NODE_RESULT* pstuResults;
    int nMaxResult;
    int nRetResult;
} tagQX_OUT_ORGANIZATION_ADD_NODES;
typedef struct tagQX_IN_ORGANIZATION_DELETE_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_NODE_PATH* pstuNodePaths;
    int nNodeNum;
} tagQX_IN_ORGANIZATION_DELETE_NODES;
typedef struct tagQX_OUT_ORGANIZATION_DELETE_NODES {
    uint32_t dwSize;
} tagQX_OUT_ORGANIZATION_DELETE_NODES;
typedef struct tagQX_IN_ORGANIZATION_GET_NODES {
    uint32_t dwSize;
    const char* pszPath;
    int nLevel;
} tagQX_IN_ORGANIZATION_GET_NODES;
typedef struct tagQX_OUT_ORGANIZATION_GET_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_NODE* pstuNodes;
    int nMaxNodeNum;
    int nRetNodeNum;
} tagQX_OUT_ORGANIZATION_GET_NODES;
typedef struct tagQX_IN_ORGANIZATION_SET_NODE {
    uint32_t dwSize;
    const char* pszPath;
    tagQX_ORGANIZATION_NODE stuNode;
} tagQX_IN_ORGANIZATION_SET_NODE;
typedef struct tagQX_OUT_ORGANIZATION_SET_NODE {
    uint32_t dwSize;
} tagQX_OUT_ORGANIZATION_SET_NODE;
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
typedef struct tagNET_OUT_MATRIX_SWITCH {
    uint32_t dwSize;
} tagNET_OUT_MATRIX_SWITCH;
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
typedef struct tagQX_TSECT {
    int iEnable;
    int iBeginHour;
    int iBeginMin;
    int iBeginSec;
    int iEndHour;
    int iEndMin;
    int iEndSec;
} tagQX_TSECT;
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
typedef struct tagQX_VIDEO_INPUTS {
    uint32_t dwSize;
    char szChnName[64];
    int bEnable;
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
} tagQX_VIDEO_INPUTS;
typedef struct tagQX_REMOTE_DEVICE {
    uint32_t dwSize;
    int bEnable;
    char szIP[16];
    char szUser[8];
    char szPwd[8];
    int nPort;
    int nDefinition;
    int emProtocol;
    char szName[64];
    int nVideoInputChannels;
    int nAudioInputChannels;
    char szDevClass[32];
    char szDevType[32];
    uint32_t nHttpPort;
    int nMaxVideoInputs;
    int nRetVideoInputs;
    tagQX_VIDEO_INPUTS* pstuVideoInputs;
    char szMachineAddress[256];
    char szSerialNo[48];
    uint32_t nRtspPort;
    char szUserEx[32];
    char szPwdEx[32];
} tagQX_REMOTE_DEVICE;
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
typedef struct tagNET_IN_MATRIX_SWITCH {
    uint32_t dwSize;
    tagQX_SPLIT_MODE emSplitMode;
    int* pnOutputChannels;
    int nOutputChannelCount;
    int* pnInputChannels;
    int nInputChannelCount;
} tagNET_IN_MATRIX_SWITCH;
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
    tagQX_SPLIT_MODE emSplitMode;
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

#endif /* STROVIN_DEVICESDK_SPLITWALLCOMMONRECORDSSDK_H */

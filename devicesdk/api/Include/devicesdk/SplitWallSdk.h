/* Split screens, video outputs, monitor walls, storage, organisation and
 * matrix exports of decoders and video-wall controllers. Included by
 * ClientSdk.h; a login made through the AV network library is not known to
 * these functions and fails with 0x80000004 like any unknown login. */
#ifndef STROVIN_DEVICESDK_SPLITWALLSDK_H
#define STROVIN_DEVICESDK_SPLITWALLSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* The input of CLIENT_SetDisplayMode; a null pszBlockID names no block. */
typedef struct tagQX_IN_WM_SET_DISPLAY_MODE {
    uint32_t dwSize;
    int nMonitorWallID;
    const char* pszBlockID;
    int nTVID;
    int nDisplayMode; /* 0 standard, 1 highlight, 2 saving */
} tagQX_IN_WM_SET_DISPLAY_MODE;

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_SET_DISPLAY_MODE) == 24, "tagQX_IN_WM_SET_DISPLAY_MODE");

/* A rectangle of a split screen in its own coordinates. */
typedef struct QX_RECT_REGION {
    int64_t nLeft;
    int64_t nTop;
    int64_t nRight;
    int64_t nBottom;
} QX_RECT_REGION;
typedef QX_RECT_REGION QX_RECT;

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

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_POWER_CTRL) == 24, "tagQX_IN_WM_POWER_CTRL");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_GET_DISPLAY_MODE) == 24, "tagQX_OUT_WM_GET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_STORAGE_DEVICE_NAME) == 132, "tagQX_STORAGE_DEVICE_NAME");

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

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_MONITORWALL_AUTO_ADJUST) == 32, "tagQX_IN_MONITORWALL_AUTO_ADJUST");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL) == 32, "tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SET_BACKGROUD_COLOR) == 40, "tagNET_IN_MW_SET_BACKGROUD_COLOR");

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

typedef struct tagQX_OUT_SPLIT_GET_COLLECTIONS {
    uint32_t dwSize;
    struct tagQX_BLOCK_COLLECTION* pstuCollections;
    int nCollectionCapacity;
    int nCollectionCount;
} tagQX_OUT_SPLIT_GET_COLLECTIONS;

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

CLIENT_SDK_ASSERT(sizeof(tagNET_SPLIT_OSD) == 448, "tagNET_SPLIT_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_SPLIT_GET_OSD) == 3592, "tagQX_OUT_SPLIT_GET_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_DELETE_COLLECTION) == 24, "tagQX_IN_SPLIT_DELETE_COLLECTION");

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

/* emMode is the audio output mode's number; nWindow the window heard when
 * one is forced. */
typedef struct tagQX_IN_SET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int nChannel;
    int emMode;
    int nWindow;
} tagQX_IN_SET_AUDIO_OUTPUT;

typedef struct tagQX_OUT_SET_AUDIO_OUTPUT {
    uint32_t dwSize;
} tagQX_OUT_SET_AUDIO_OUTPUT;

typedef struct tagQX_IN_GET_AUDIO_OUTPUT {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_GET_AUDIO_OUTPUT;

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

typedef struct tagNET_OUT_MATRIX_SWITCH {
    uint32_t dwSize;
} tagNET_OUT_MATRIX_SWITCH;

CLIENT_SDK_ASSERT(sizeof(QX_RECT_REGION) == 32, "QX_RECT_REGION");
CLIENT_SDK_ASSERT(sizeof(tagQX_SPLIT_CAPS) == 1828, "tagQX_SPLIT_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_OPEN_WINDOW) == 48, "tagQX_IN_SPLIT_OPEN_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_SET_RECT) == 56, "tagQX_IN_SPLIT_SET_RECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_AUDIO_OUTPUT) == 32, "tagQX_OUT_GET_AUDIO_OUTPUT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MATRIX_SWITCH) == 40, "tagNET_IN_MATRIX_SWITCH");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

/* Records the functions below read and fill through pointers only (their
 * definitions are the library's); each begins with its own size (dwSize). */
struct tagQX_SPLIT_CAPS;
struct tagQX_BLOCK_COLLECTION;
struct tagQX_SPLIT_MODE_INFO;
struct tagQX_VIDEO_OUT_CAPS;
struct tagQX_VIDEO_OUT_OPT;
struct tagQX_VIDEO_OUT_WINDOW;
struct tagQX_IN_SPLIT_OPEN_WINDOW;
struct tagQX_OUT_SPLIT_OPEN_WINDOW;
struct tagQX_IN_SPLIT_CLOSE_WINDOW;
struct tagQX_OUT_SPLIT_CLOSE_WINDOW;
struct tagQX_IN_SPLIT_SET_RECT;
struct tagQX_OUT_SPLIT_SET_RECT;
struct tagQX_IN_SPLIT_GET_RECT;
struct tagQX_OUT_SPLIT_GET_RECT;
struct tagQX_IN_SPLIT_SET_TOP_WINDOW;
struct tagQX_OUT_SPLIT_SET_TOP_WINDOW;
struct tagQX_IN_SPLIT_GET_WINDOWS;
struct tagQX_OUT_SPLIT_GET_WINDOWS;
struct tagQX_IN_SPLIT_LOAD_COLLECTION;
struct tagQX_OUT_SPLIT_LOAD_COLLECTION;
struct tagQX_IN_SPLIT_SAVE_COLLECTION;
struct tagQX_OUT_SPLIT_SAVE_COLLECTION;
struct tagQX_IN_SPLIT_GET_COLLECTIONS;
struct tagQX_OUT_SPLIT_GET_COLLECTIONS;
struct tagQX_IN_SPLIT_RENAME_COLLECTION;
struct tagQX_OUT_SPLIT_RENAME_COLLECTION;
struct tagQX_IN_SPLIT_DELETE_COLLECTION;
struct tagQX_OUT_SPLIT_DELETE_COLLECTION;
struct tagQX_IN_SET_DEC_POLICY;
struct tagQX_OUT_SET_DEC_POLICY;
struct tagQX_IN_GET_DEC_POLICY;
struct tagQX_OUT_GET_DEC_POLICY;
struct tagQX_IN_SET_AUDIO_OUTPUT;
struct tagQX_OUT_SET_AUDIO_OUTPUT;
struct tagQX_IN_GET_AUDIO_OUTPUT;
struct tagQX_OUT_GET_AUDIO_OUTPUT;
struct tagQX_IN_ENUM_VIDEO_OUT_MODES;
struct tagQX_OUT_ENUM_VIDEO_OUT_MODES;
struct tagQX_IN_WM_POWER_CTRL;
struct tagQX_OUT_WM_POWER_CTRL;
struct tagQX_IN_WM_LOAD_COLLECTION;
struct tagQX_OUT_WM_LOAD_COLLECTION;
struct tagQX_IN_WM_SAVE_COLLECTION;
struct tagQX_OUT_WM_SAVE_COLLECTION;
struct tagQX_IN_WM_GET_COLLECTIONS;
struct tagQX_OUT_WM_GET_COLLECTIONS;
struct tagQX_IN_WM_RENAME_COLLECTION;
struct tagQX_OUT_WM_RENAME_COLLECTION;
struct tagQX_IN_WM_SET_DISPLAY_MODE;
struct tagQX_OUT_WM_SET_DISPLAY_MODE;
struct tagQX_IN_WM_GET_DISPLAY_MODE;
struct tagQX_OUT_WM_GET_DISPLAY_MODE;
struct tagQX_IN_MONITORWALL_GET_SCENE;
struct tagQX_OUT_MONITORWALL_GET_SCENE;
struct tagQX_PRODUCTION_DEFNITION;
struct tagQX_SYSTEM_STATUS;
struct tagQX_MATRIX_CARD_LIST;
struct tagQX_IN_ISCSI_TARGETS;
struct tagQX_OUT_ISCSI_TARGETS;
struct tagQX_STORAGE_DEVICE;
struct tagQX_STORAGE_DEVICE_NAME;
struct tagQX_IN_ORGANIZATION_ADD_NODES;
struct tagQX_OUT_ORGANIZATION_ADD_NODES;
struct tagQX_IN_ORGANIZATION_DELETE_NODES;
struct tagQX_OUT_ORGANIZATION_DELETE_NODES;
struct tagQX_IN_ORGANIZATION_GET_NODES;
struct tagQX_OUT_ORGANIZATION_GET_NODES;
struct tagQX_IN_ORGANIZATION_SET_NODE;
struct tagQX_OUT_ORGANIZATION_SET_NODE;
struct tagQX_IN_MATRIX_GET_CAMERAS;
struct tagQX_OUT_MATRIX_GET_CAMERAS;
struct tagQX_IN_MATRIX_SET_CAMERAS;
struct tagQX_OUT_MATRIX_SET_CAMERAS;
struct tagQX_IN_MONITORWALL_SET_SCENE;
struct tagQX_OUT_MONITORWALL_SET_SCENE;
struct tagQX_IN_MONITORWALL_GET_ARRT_CAPS;
struct tagQX_OUT_MONITORWALL_GET_ARRT_CAPS;
struct tagQX_IN_MONITORWALL_AUTO_ADJUST;
struct tagQX_OUT_MONITORWALL_AUTO_ADJUST;
struct tagQX_IN_MONITORWALL_SET_ATTR;
struct tagQX_OUT_MONITORWALL_SET_ATTR;
struct tagQX_IN_MONITORWALL_SET_BACK_LIGHT;
struct tagQX_OUT_MONITORWALL_SET_BACK_LIGHT;
struct tagNET_IN_WM_GET_POWER_SCHEDULE;
struct tagNET_OUT_MW_GET_POWER_SCHEDULE;
struct tagNET_IN_MW_SET_POWER_SCHEDULE;
struct tagNET_OUT_MW_SET_POWER_SCHEDULE;
struct tagNET_IN_MW_GET_SCRN_CTRL_PARAM;
struct tagNET_OUT_MW_GET_SCRN_CTRL_PARAM;
struct tagNET_IN_MW_SET_SCRN_CTRL_PARAM;
struct tagNET_OUT_MW_SET_SCRN_CTRL_PARAM;
struct tagNET_IN_MW_GET_BACKGROUDND_COLOR;
struct tagNET_OUT_MW_GET_BACKGROUDND_COLOR;
struct tagNET_IN_MW_SET_BACKGROUD_COLOR;
struct tagNET_OUT_MW_SET_BACKGROUD_COLOR;
struct tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL;
struct tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL;
struct tagNET_IN_WM_ATTACH_TOUR;
struct tagNET_OUT_WM_ATTACH_TOUR;
struct tagQX_IN_SPLIT_GET_OSD;
struct tagQX_OUT_SPLIT_GET_OSD;
struct tagQX_IN_SPLIT_SET_OSD;
struct tagQX_OUT_SPLIT_SET_OSD;
struct tagNET_IN_SPLIT_GET_OSD_EX;
struct tagNET_OUT_SPLIT_GET_OSD_EX;
struct tagNET_IN_SPLIT_SET_OSD_EX;
struct tagNET_OUT_SPLIT_SET_OSD_EX;
struct tagNET_IN_SETBACKUP_SOURCES_INFO;
struct tagNET_OUT_SETBACKUP_SOURCES_INFO;
struct tagQX_IN_MATIRX_SEARCH;
struct tagQX_OUT_MATRIX_SEARCH;
struct tagQX_IN_GET_MATRIX_TREE;
struct tagQX_OUT_GET_MATRIX_TREE;
struct tagQX_IN_GET_SUPERIOR_MATRIX_LIST;
struct tagQX_OUT_GET_SUPERIOR_MATRIX_LIST;
struct tagQX_IN_ADD_LOGIC_DEVICE_CAMERA;
struct tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA;
struct tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA;
struct tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA;
struct tagNET_IN_MATRIX_SWITCH;
struct tagNET_OUT_MATRIX_SWITCH;

/* ---- Split screens of one video output (nChannel) ---- */
CLIENT_SDK_API BOOL CLIENT_GetSplitCaps(LLONG lLoginID, int nChannel, struct tagQX_SPLIT_CAPS* pstuCaps,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitMode(LLONG lLoginID, int nChannel, struct tagQX_SPLIT_MODE_INFO* pstuSplitInfo,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitMode(LLONG lLoginID, int nChannel,
                                        const struct tagQX_SPLIT_MODE_INFO* pstuSplitInfo, int nWaitTime);
/* emSplitMode is a split mode number; a null pnGroupCount is passed on. */
CLIENT_SDK_API BOOL CLIENT_GetSplitGroupCount(LLONG lLoginID, int nChannel, int emSplitMode, int* pnGroupCount,
                                              int nWaitTime);
/* FALSE with 0x80000007 for a null pstuCaps. */
CLIENT_SDK_API BOOL CLIENT_GetVideoOutCaps(LLONG lLoginID, int nChannel, struct tagQX_VIDEO_OUT_CAPS* pstuCaps,
                                           int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetVideoOutOption(LLONG lLoginID, int nChannel,
                                             const struct tagQX_VIDEO_OUT_OPT* pstuVideoOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryVideoOutWindows(LLONG lLoginID, int nChannel, struct tagQX_VIDEO_OUT_WINDOW* pstuWnds,
                                                int nMaxWndCount, int* pnRetWndCount, int nWaitTime);

/* ---- Split windows, collections, decoding policy, audio and players ---- */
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

/* ---- Monitor walls: power, collections, display modes, scenes ---- */
CLIENT_SDK_API BOOL CLIENT_PowerControl(LLONG lLoginID, const struct tagQX_IN_WM_POWER_CTRL* pInParam,
                                        struct tagQX_OUT_WM_POWER_CTRL* pOutParam, int nWaitTime);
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
CLIENT_SDK_API BOOL CLIENT_SetDisplayMode(LLONG lLoginID, const struct tagQX_IN_WM_SET_DISPLAY_MODE* pInParam,
                                          struct tagQX_OUT_WM_SET_DISPLAY_MODE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDisplayMode(LLONG lLoginID, const struct tagQX_IN_WM_GET_DISPLAY_MODE* pInParam,
                                          struct tagQX_OUT_WM_GET_DISPLAY_MODE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MonitorWallGetScene(LLONG lLoginID, const struct tagQX_IN_MONITORWALL_GET_SCENE* pInParam,
                                               struct tagQX_OUT_MONITORWALL_GET_SCENE* pOutParam, int nWaitTime);

/* ---- Device definition, system status, matrix cards, storage ---- */
CLIENT_SDK_API BOOL CLIENT_QueryProductionDefinition(LLONG lLoginID, struct tagQX_PRODUCTION_DEFNITION* pstuProdDef,
                                                     int nWaitTime);
/* The module's verdict: TRUE when a wanted part was filled. */
CLIENT_SDK_API BOOL CLIENT_QuerySystemStatus(LLONG lLoginID, struct tagQX_SYSTEM_STATUS* pstuStatus, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryMatrixCardInfo(LLONG lLoginID, struct tagQX_MATRIX_CARD_LIST* pstuCardInfo,
                                               int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetISCSITargets(LLONG lLoginID, const struct tagQX_IN_ISCSI_TARGETS* pInParam,
                                           struct tagQX_OUT_ISCSI_TARGETS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetStorageDeviceInfo(LLONG lLoginID, const char* pszDevName,
                                                struct tagQX_STORAGE_DEVICE* pDevice, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetStorageDeviceNames(LLONG lLoginID, struct tagQX_STORAGE_DEVICE_NAME* pstuNames,
                                                 int nMaxCount, int* pnRetCount, int nWaitTime);

/* ---- Organisation tree and the matrix's cameras ---- */
CLIENT_SDK_API BOOL CLIENT_OrganizationAddNodes(LLONG lLoginID, const struct tagQX_IN_ORGANIZATION_ADD_NODES* pInParam,
                                                struct tagQX_OUT_ORGANIZATION_ADD_NODES* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OrganizationDeleteNodes(LLONG lLoginID,
                                                   const struct tagQX_IN_ORGANIZATION_DELETE_NODES* pInParam,
                                                   struct tagQX_OUT_ORGANIZATION_DELETE_NODES* pOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OrganizationGetNodes(LLONG lLoginID, const struct tagQX_IN_ORGANIZATION_GET_NODES* pInParam,
                                                struct tagQX_OUT_ORGANIZATION_GET_NODES* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OrganizationSetNode(LLONG lLoginID, const struct tagQX_IN_ORGANIZATION_SET_NODE* pInParam,
                                               struct tagQX_OUT_ORGANIZATION_SET_NODE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixGetCameras(LLONG lLoginID, const struct tagQX_IN_MATRIX_GET_CAMERAS* pInParam,
                                            struct tagQX_OUT_MATRIX_GET_CAMERAS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixSetCameras(LLONG lLoginID, const struct tagQX_IN_MATRIX_SET_CAMERAS* pInParam,
                                            struct tagQX_OUT_MATRIX_SET_CAMERAS* pOutParam, int nWaitTime);

/* ---- Monitor-wall scenes, attributes, schedules and screens ---- */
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
/* emType 0-9 names the wall operation; any other fails with 0x80000007. */
CLIENT_SDK_API BOOL CLIENT_OperateMonitorWall(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                              int nWaitTime);
/* The subscription's handle (0 on failure), kept whole; its tour pushes
 * reach the input's callback until CLIENT_MonitorWallDetachTour. */
CLIENT_SDK_API LLONG CLIENT_MonitorWallAttachTour(LLONG lLoginID, const struct tagNET_IN_WM_ATTACH_TOUR* pInParam,
                                                  struct tagNET_OUT_WM_ATTACH_TOUR* pOutParam, int nWaitTime);
/* FALSE with 0x80000004 for a handle not attached (also a second time). */
CLIENT_SDK_API BOOL CLIENT_MonitorWallDetachTour(LLONG lAttachHandle);

/* ---- Split-window overlays, operations and backup sources ---- */
CLIENT_SDK_API BOOL CLIENT_GetSplitOSD(LLONG lLoginID, const struct tagQX_IN_SPLIT_GET_OSD* pInParam,
                                       struct tagQX_OUT_SPLIT_GET_OSD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitOSD(LLONG lLoginID, const struct tagQX_IN_SPLIT_SET_OSD* pInParam,
                                       struct tagQX_OUT_SPLIT_SET_OSD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSplitOSDEx(LLONG lLoginID, const struct tagNET_IN_SPLIT_GET_OSD_EX* pInParam,
                                         struct tagNET_OUT_SPLIT_GET_OSD_EX* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSplitOSDEx(LLONG lLoginID, const struct tagNET_IN_SPLIT_SET_OSD_EX* pInParam,
                                         struct tagNET_OUT_SPLIT_SET_OSD_EX* pOutParam, int nWaitTime);
/* emType 0-20 names the split operation; any other fails with 0x80000007. */
CLIENT_SDK_API BOOL CLIENT_OperateSplit(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetBackupSources(LLONG lLoginID, const struct tagNET_IN_SETBACKUP_SOURCES_INFO* pInstuParam,
                                            struct tagNET_OUT_SETBACKUP_SOURCES_INFO* pstuOutParam, int nWaitTime);

/* ---- Matrix cascade, logic cameras and the matrix switch ---- */
CLIENT_SDK_API BOOL CLIENT_MatrixSearch(LLONG lLoginID, const struct tagQX_IN_MATIRX_SEARCH* pInParam,
                                        struct tagQX_OUT_MATRIX_SEARCH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMatrixTree(LLONG lLoginID, const struct tagQX_IN_GET_MATRIX_TREE* pInParam,
                                         struct tagQX_OUT_GET_MATRIX_TREE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSuperiorMatrixList(LLONG lLoginID,
                                                 const struct tagQX_IN_GET_SUPERIOR_MATRIX_LIST* pInParam,
                                                 struct tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixAddCameras(LLONG lLoginID, const struct tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* pInParam,
                                            struct tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixAddCamerasByDevice(LLONG lLoginID,
                                                    const struct tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA* pInParam,
                                                    struct tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* pOutParam,
                                                    int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixSwitch(LLONG lLoginID, const struct tagNET_IN_MATRIX_SWITCH* pInParam,
                                        struct tagNET_OUT_MATRIX_SWITCH* pOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_SPLITWALLSDK_H */

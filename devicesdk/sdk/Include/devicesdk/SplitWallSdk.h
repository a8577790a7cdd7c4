/* Split screens, video outputs, monitor walls, storage, organisation and
 * matrix exports of decoders and video-wall controllers. Included by
 * ClientSdk.h; a login made through the AV network library is not known to
 * these functions and fails with 0x80000004 like any unknown login. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SPLITWALLSDK_H
#define STROVIN_DEVICESDK_SPLITWALLSDK_H

#include "devicesdk/SplitWallOperationRecordsSdk.h"

#include "devicesdk/DeviceMatrixRecordsSdk.h"

/* The records the functions below take, named for the library's own
 * compile, which replaces the C definitions above with its own. */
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

/* The window-source and tour records, named for the library's own compile,
 * which replaces the C definitions below with its own. */
struct tagNET_IN_SET_TOUR_SOURCE;
struct tagNET_OUT_SET_TOUR_SOURCE;
struct tagNET_IN_GET_TOUR_SOURCE;
struct tagNET_OUT_GET_TOUR_SOURCE;
struct tagNET_IN_SET_SPLIT_SOURCE;
struct tagNET_OUT_SET_SPLIT_SOURCE;
struct tagNET_IN_SPLIT_SET_MULTI_SOURCE;
struct tagNET_OUT_SPLIT_SET_MULTI_SOURCE;
struct tagNET_IN_ATTACH_SPLIT_TOUR;
struct tagNET_OUT_ATTACH_SPLIT_TOUR;
struct tagNET_IN_ATTACH_WINDOW_SOURCE;
struct tagNET_OUT_ATTACH_WINDOW_SOURCE;

/* Every record below that begins with dwSize is versioned: the library
 * reads and writes only as far as the caller's dwSize reaches. Arrays of
 * versioned records are stepped by their first element's dwSize. */

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SET_TOUR_SOURCE) == 4, "tagNET_OUT_SET_TOUR_SOURCE");

CLIENT_SDK_ASSERT(sizeof(tagNET_SET_SPLIT_SOURCE_RESULT) == 8, "tagNET_SET_SPLIT_SOURCE_RESULT");

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SPLIT_SET_MULTI_SOURCE) == 4, "tagNET_OUT_SPLIT_SET_MULTI_SOURCE");

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_SPLIT_TOUR) == 4, "tagNET_OUT_ATTACH_SPLIT_TOUR");

CLIENT_SDK_ASSERT(sizeof(tagNET_WINDOW_SOURCE_ITEM) == 164, "tagNET_WINDOW_SOURCE_ITEM");

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_WINDOW_SOURCE) == 4, "tagNET_OUT_ATTACH_WINDOW_SOURCE");

/* ---- Window sources, tour sources and their subscriptions ---- */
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
 * attached (also a second time) is FALSE with 0x80000004. */
CLIENT_SDK_API LLONG CLIENT_AttachSplitTour(LLONG lLoginID, const struct tagNET_IN_ATTACH_SPLIT_TOUR* pInParam,
                                            struct tagNET_OUT_ATTACH_SPLIT_TOUR* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachSplitTour(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachWindowsSource(LLONG lLoginID, const struct tagNET_IN_ATTACH_WINDOW_SOURCE* pInParam,
                                                struct tagNET_OUT_ATTACH_WINDOW_SOURCE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachWindowsSource(LLONG lAttachHandle);

#endif /* STROVIN_DEVICESDK_SPLITWALLSDK_H */

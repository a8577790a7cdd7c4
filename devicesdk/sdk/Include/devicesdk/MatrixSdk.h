/* Matrix devices: cameras, organisations, matrix trees and switching, cards, products and system
 * status. */
#ifndef STROVIN_DEVICESDK_MATRIXSDK_H
#define STROVIN_DEVICESDK_MATRIXSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/MonitorWallSdk.h"
#include "devicesdk/PtzSdk.h"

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
typedef struct tagNET_OUT_MATRIX_SWITCH {
    uint32_t dwSize;
} tagNET_OUT_MATRIX_SWITCH;
typedef struct tagNET_IN_MATRIX_SWITCH {
    uint32_t dwSize;
    tagQX_SPLIT_MODE emSplitMode;
    int* pnOutputChannels;
    int nOutputChannelCount;
    int* pnInputChannels;
    int nInputChannelCount;
} tagNET_IN_MATRIX_SWITCH;
typedef struct tagQX_PRODUCTION_DEFNITION {
    uint32_t dwSize;
    int nVideoInChannels;
    int nVideoOutChannels;
    int nRemoteDecChannels;
    char szDevType[32];
    char szVendor[16];
    int nOEMVersion;
    int nMajorVersion;
    int nMinorVersion;
    int nRevision;
    char szWebVersion[16];
    char szDefLanguage[16];
    NET_TIME stuBuildDateTime;
    int nAudioInChannels;
    int nAudioOutChannels;
    int bGeneralRecord;
    int bLocalStore;
    int bRemoteStore;
    int bLocalUrgentStore;
    int bRealtimeCompress;
    uint32_t dwVideoStandards;
    int nDefVideoStandard;
    int nMaxExtraStream;
    int nRemoteRecordChannels;
    int nRemoteSnapChannels;
    int nRemoteVideoAnalyseChannels;
    int nRemoteTransmitChannels;
    int nRemoteTransmitFileChannels;
    int nStreamTransmitChannels;
    int nStreamReadChannels;
    int nMaxStreamSendBitrate;
    int nMaxStreamRecvBitrate;
    int bCompressOldFile;
    int bRaid;
    int nMaxPreRecordTime;
    int bPtzAlarm;
    int bHasPtz;
    int bATM;
    int b3G;
    int bNumericKey;
    int bShiftKey;
    int bCorrectKeyMap;
    int bNewATM;
    int bDecoder;
    __DEV_DECODER_INFO stuDecoder;
    int nVideoOutCompositeChannels;
    int bSupportedWPS;
    int nVGAVideoOutChannels;
    int nTVVideoOutChannels;
    int nMaxRemoteInputChannels;
    int nMaxMatrixInputChannels;
    int nMaxRoadWays;
    int nMaxParkingSpaceScreen;
    int nHorizontalAngle[2];
    int nVerticalAngle[2];
    int bPtzFunctionMenu;
    int bLightingControl;
    uint32_t dwLightingModes;
    int nNearLightNumber;
    int nFarLightNumber;
    int bFocus;
    int bIris;
    char szPtzProtocolList[1024];
    int bRainBrushControl;
    int nBrushNumber;
    int nLowerMatrixInputChannels[16];
    int nLowerMatrixOutputChannels[16];
    int bVideoAnalyse;
    int bIntelliTracker;
    uint32_t dwSupportBreaking;
    uint32_t dwSupportBreaking1;
    int bSupportVideoAnalyse;
    char szSupportScenes[32][64];
    char szSupportRules[64][64];
    int bTalkTransfer;
    int bCameraAttribute;
    int bPTZFunctionViaApp;
    int bAudioProperties;
    int bCameraIDOsd;
    int bPlaceOsd;
    int nMaxGeographyTitleLine;
} tagQX_PRODUCTION_DEFNITION;
typedef struct tagQX_CPU_INFO {
    uint32_t dwSize;
    int nUsage;
} tagQX_CPU_INFO;
typedef struct tagQX_CPU_STATUS {
    uint32_t dwSize;
    int bEnable;
    int nCount;
    tagQX_CPU_INFO stuCPUs[16];
} tagQX_CPU_STATUS;
typedef struct tagQX_MEMORY_INFO {
    uint32_t dwSize;
    int nTotal; /* MB */
    int nFree; /* MB */
} tagQX_MEMORY_INFO;
typedef struct tagQX_MEMORY_STATUS {
    uint32_t dwSize;
    int bEnable;
    tagQX_MEMORY_INFO stuMemory;
} tagQX_MEMORY_STATUS;
typedef struct tagQX_FAN_INFO {
    uint32_t dwSize;
    char szName[64];
    int nSpeed;
} tagQX_FAN_INFO;
typedef struct tagQX_FAN_STATUS {
    uint32_t dwSize;
    int bEnable;
    int nCount;
    tagQX_FAN_INFO stuFans[16];
} tagQX_FAN_STATUS;
typedef struct tagQX_POWER_INFO {
    uint32_t dwSize;
    /* 0 off, 1 on, 2 on with a fault. */
    int emState;
    int nReserved;
} tagQX_POWER_INFO;
typedef struct tagQX_BATTERY_INFO {
    uint32_t dwSize;
    int nPercent;
    int bCharging;
    int nReserved[2];
} tagQX_BATTERY_INFO;
typedef struct tagQX_POWER_STATUS {
    uint32_t dwSize;
    int bEnable;
    int nCount;
    tagQX_POWER_INFO stuPowers[16];
    int nBatteryNum;
    tagQX_BATTERY_INFO stuBatteries[16];
} tagQX_POWER_STATUS;
typedef struct tagQX_TEMPERATURE_INFO {
    uint32_t dwSize;
    char szName[64];
    float fTemperature;
} tagQX_TEMPERATURE_INFO;
typedef struct tagQX_TEMPERATURE_STATUS {
    uint32_t dwSize;
    int bEnable;
    int nCount;
    tagQX_TEMPERATURE_INFO stuTemps[256];
} tagQX_TEMPERATURE_STATUS;
typedef struct tagQX_SYSTEM_STATUS {
    uint32_t dwSize;
    tagQX_CPU_STATUS* pstuCPU;
    tagQX_MEMORY_STATUS* pstuMemory;
    tagQX_FAN_STATUS* pstuFan;
    tagQX_POWER_STATUS* pstuPower;
    tagQX_TEMPERATURE_STATUS* pstuTemperature;
} tagQX_SYSTEM_STATUS;
typedef struct tagQX_IN_MATRIX_GET_CAMERAS {
    uint32_t dwSize;
} tagQX_IN_MATRIX_GET_CAMERAS;
typedef struct tagQX_MATRIX_CAMERA_INFO {
    uint32_t dwSize;
    char szName[128];
    char szDevID[128];
    char szControlID[128];
    int nChannelID;
    int nUniqueChannel;
    int bRemoteDevice;
    tagQX_REMOTE_DEVICE stuRemoteDevice;
    int emStreamType;
    int emChannelType;
} tagQX_MATRIX_CAMERA_INFO;
typedef struct tagQX_OUT_MATRIX_GET_CAMERAS {
    uint32_t dwSize;
    tagQX_MATRIX_CAMERA_INFO* pstuCameras;
    int nMaxCameraCount;
    int nRetCameraCount;
} tagQX_OUT_MATRIX_GET_CAMERAS;
typedef struct tagQX_IN_MATRIX_SET_CAMERAS {
    uint32_t dwSize;
    tagQX_MATRIX_CAMERA_INFO* pstuCameras;
    int nCameraCount;
} tagQX_IN_MATRIX_SET_CAMERAS;
typedef struct tagQX_OUT_MATRIX_SET_CAMERAS {
    uint32_t dwSize;
} tagQX_OUT_MATRIX_SET_CAMERAS;
typedef struct tagQX_IN_SEARCH_CONDITON {
    uint32_t dwSize;
    const char* szMachineName;
    const char* szMachineAddress;
    const char* szSerialNo;
    const char* szChannelName;
} tagQX_IN_SEARCH_CONDITON;
typedef struct tagQX_IN_MATIRX_SEARCH {
    uint32_t dwSize;
    const char* szDevSerialNo;
    tagQX_IN_SEARCH_CONDITON stuCondition;
} tagQX_IN_MATIRX_SEARCH;
typedef struct tagQX_OUT_MATRIX_SEARCH {
    uint32_t dwSize;
    tagQX_REMOTE_DEVICE* pstuDevices;
    int nMaxCount;
    int nRetCount;
} tagQX_OUT_MATRIX_SEARCH;
typedef struct tagQX_IN_GET_MATRIX_TREE {
    uint32_t dwSize;
    const char* szDevSerialNo;
    int nLevel;
} tagQX_IN_GET_MATRIX_TREE;
typedef struct tagQX_CASCADE_DEVICE_INFO {
    uint32_t dwSize;
    int nLevel;
    char szPath[260];
    tagQX_REMOTE_DEVICE stuDevice;
} tagQX_CASCADE_DEVICE_INFO;
typedef struct tagQX_OUT_GET_MATRIX_TREE {
    uint32_t dwSize;
    tagQX_CASCADE_DEVICE_INFO* pstuDeviceInfo;
    int nMaxCount;
    int nRetCount;
} tagQX_OUT_GET_MATRIX_TREE;
typedef struct tagQX_IN_GET_SUPERIOR_MATRIX_LIST {
    uint32_t dwSize;
} tagQX_IN_GET_SUPERIOR_MATRIX_LIST;
typedef struct tagQX_OUT_GET_SUPERIOR_MATRIX_LIST {
    uint32_t dwSize;
    tagQX_REMOTE_DEVICE* pstuSuperior;
    int nMaxCount;
    int nRetCount;
} tagQX_OUT_GET_SUPERIOR_MATRIX_LIST;
typedef struct tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM {
    uint32_t dwSize;
    const char* pszDeviceID;
    int nChannel;
} tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM;
typedef struct tagQX_IN_ADD_LOGIC_DEVICE_CAMERA {
    uint32_t dwSize;
    tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM* pCameras;
    int nCameraCount;
} tagQX_IN_ADD_LOGIC_DEVICE_CAMERA;
typedef struct tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT {
    uint32_t dwSize;
    char szDeviceID[128];
    int nChannel;
    int nUniqueChannel;
    int nFailedCode;
} tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT;
typedef struct tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA {
    uint32_t dwSize;
    tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT* pResults;
    int nMaxResult;
    int nRetResult;
} tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA;
typedef struct tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM {
    uint32_t dwSize;
    int nUniqueChannel;
    int nChannel;
} tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM;
typedef struct tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA {
    uint32_t dwSize;
    char szDeviceID[128];
    tagQX_REMOTE_DEVICE stuDevice;
    int nCameraCount;
    tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM* pCameras;
} tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA;
typedef struct tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT {
    uint32_t dwSize;
    int nUniqueChannel;
    int nFailedCode;
} tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT;
typedef struct tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA {
    uint32_t dwSize;
    char szDeviceID[128];
    int nMaxResult;
    int nRetResult;
    tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT* pResults;
} tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA;
typedef struct tagNET_WM_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int emStatus; /* 0 other or none, 1 started, 2 stopped */
    tagQX_MONITORWALL_SCENE stuScene;
} tagNET_WM_TOUR_STATUS_INFO;
typedef struct tagNET_CTRL_MATRIX_SAVE_SWITCH {
    uint32_t dwSize;
    const char* pszName;
} tagNET_CTRL_MATRIX_SAVE_SWITCH;
typedef struct tagNET_CTRL_MATRIX_RESTORE_SWITCH {
    uint32_t dwSize;
    const char* pszName;
} tagNET_CTRL_MATRIX_RESTORE_SWITCH;
typedef struct tagNET_CTRL_MONITORWALL_TVINFO {
    uint32_t dwSize;
    int nMonitorWallID;
    int bDecodeChannel;
    int bControlID;
    int bCameraID;
} tagNET_CTRL_MONITORWALL_TVINFO;

CLIENT_SDK_ASSERT(sizeof(tagQX_ORGANIZATION_NODE) == 564, "tagQX_ORGANIZATION_NODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_ORGANIZATION_SET_NODE) == 584, "tagQX_IN_ORGANIZATION_SET_NODE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MATRIX_SWITCH) == 40, "tagNET_IN_MATRIX_SWITCH");

CLIENT_SDK_API BOOL CLIENT_QueryProductionDefinition(LLONG lLoginID, struct tagQX_PRODUCTION_DEFNITION* pstuProdDef,
                                                     int nWaitTime);

/* The module's verdict: TRUE when a wanted part was filled. */
CLIENT_SDK_API BOOL CLIENT_QuerySystemStatus(LLONG lLoginID, struct tagQX_SYSTEM_STATUS* pstuStatus, int nWaitTime);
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

typedef struct tagNET_IN_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    uint32_t nChannelOffset;
    uint32_t nCount;
} tagNET_IN_MATRIX_GET_CAMERA_USERS;
typedef struct tagMATRIX_CAMERA_USERS_INFO {
    int nChannel;
    char szName[128];
    char szPassword[128];
    char byReserved[512];
} tagMATRIX_CAMERA_USERS_INFO;
typedef struct tagNET_OUT_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    tagMATRIX_CAMERA_USERS_INFO* pstuUsers;
    int nRetCount;
} tagNET_OUT_MATRIX_GET_CAMERA_USERS;

CLIENT_SDK_API BOOL CLIENT_MatrixGetCameraUsers(LLONG lLoginID,
                                                const struct tagNET_IN_MATRIX_GET_CAMERA_USERS* pInParam,
                                                struct tagNET_OUT_MATRIX_GET_CAMERA_USERS* pOutParam,
                                                unsigned int dwWaitTime);

/* emFormat has one value, 0 ("VGA"). */
typedef struct tagCFG_ANALOG_MATRIX_INPUT_SOURCE {
    char szName[128];
    char szControlID[128];
    int bActive;
    int emFormat;
} tagCFG_ANALOG_MATRIX_INPUT_SOURCE;

/* nMaxInputSources: the capacity of pstuInputSources (parse), the sources
 * written (pack); nRetInputSources: the sources filled. */
typedef struct tagCFG_ANALOG_MATRIX_INFO {
    char szKey[128];
    char szName[128];
    char szModel[32];
    char szUserName[64];
    char szPassword[64];
    int nInputChannelCount;
    int nOutputChannelCount;
    tagCFG_ANALOG_MATRIX_INPUT_SOURCE* pstuInputSources;
    int nMaxInputSources;
    int nRetInputSources;
    int nPortIndex;
    int nAddress;
    tagCFG_COMM_PROP stuCommAttr;
    char szProtocol[128];
} tagCFG_ANALOG_MATRIX_INFO;
typedef struct tagCFG_ANALOG_MATRIX_PROTOCOL {
    char szKey[128];
    char szProtocol[128];
} tagCFG_ANALOG_MATRIX_PROTOCOL;
typedef struct tagCFG_LOWER_MATRIX_OUTPUT {
    char szName[128];
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nInputChannels[64];
    int nInputChannelCount;
} tagCFG_LOWER_MATRIX_OUTPUT;
typedef struct tagCFG_LOWER_MATRIX_INFO {
    int nOutputCount;
    tagCFG_LOWER_MATRIX_OUTPUT stuOutput[32];
} tagCFG_LOWER_MATRIX_INFO;
typedef struct tagCFG_LOWER_MATRIX_LIST {
    int nMatrixCount;
    tagCFG_LOWER_MATRIX_INFO stuMatrix[16];
} tagCFG_LOWER_MATRIX_LIST;
typedef struct tagCFG_COMPOSE_CHANNEL {
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nChannelCombination[256];
    int nChannelCount;
} tagCFG_COMPOSE_CHANNEL;

#endif /* STROVIN_DEVICESDK_MATRIXSDK_H */

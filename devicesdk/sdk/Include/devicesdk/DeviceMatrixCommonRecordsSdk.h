/* The records of DeviceMatrixRecordsSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_DEVICEMATRIXCOMMONRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICEMATRIXCOMMONRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DecoderTvRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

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
typedef struct QXChannelRange {
    int nFirst;
    int nLast;
} QXChannelRange;
typedef struct tagQX_MATRIX_CARD {
    uint32_t dwSize;
    int bEnable;
    uint32_t dwCardType;
    char szInterface[16];
    char szAddress[64];
    int nPort;
    int nDefinition;
    int nVideoInput;
    int nAudioInput;
    int nVideoOutput;
    int nAudioOutput;
    int nVideoEncode;
    int nAudioEncode;
    int nVideoDecode;
    int nAudioDecode;
    int nStauts;
    int nCommPorts;
    QXChannelRange stuVideoInputRange;
    QXChannelRange stuAudioInputRange;
    QXChannelRange stuVideoOutputRange;
    QXChannelRange stuAudioOutputRange;
    QXChannelRange stuVideoEncodeRange;
    QXChannelRange stuAudioEncodeRange;
    QXChannelRange stuVideoDecodeRange;
    QXChannelRange stuAudioDecodeRange;
    int nCascadeChannels;
    int nCascadeChannelBitrate;
    int nAlarmInputChannels;
    QXChannelRange stuAlarmInputRange;
    int nAlarmOutputChannels;
    QXChannelRange stuAlarmOutputRange;
    int nVideoAnalyseChannels;
    QXChannelRange stuVideoAnalyseRange;
    QXChannelRange stuCommRange;
    char szVersion[32];
    NET_TIME stuBuildTime;
    char szBIOSVersion[64];
    char szMAC[40];
} tagQX_MATRIX_CARD;
typedef struct tagQX_MATRIX_CARD_LIST {
    uint32_t dwSize;
    int nCount;
    tagQX_MATRIX_CARD stuCards[128];
} tagQX_MATRIX_CARD_LIST;
typedef struct tagQX_IN_ISCSI_TARGETS {
    uint32_t dwSize;
    /* Required. */
    const char* pszAddress;
    int nPort;
    const char* pszUserName;
    const char* pszPassword;
} tagQX_IN_ISCSI_TARGETS;
typedef struct tagQX_ISCSI_TARGET {
    uint32_t dwSize;
    char szName[128];
    char szAddress[64];
    char szUser[128];
    int nPort;
    int nStatus;
} tagQX_ISCSI_TARGET;
typedef struct tagQX_OUT_ISCSI_TARGETS {
    uint32_t dwSize;
    /* The caller's array; its stride is the size of its first element. */
    tagQX_ISCSI_TARGET* pstuTargets;
    int nMaxCount;
    int nRetCount;
} tagQX_OUT_ISCSI_TARGETS;
typedef struct tagQX_STORAGE_PARTITION {
    uint32_t dwSize;
    char szName[128];
    int64_t nTotalSpace;
    int64_t nFreeSpace;
    char szMountOn[64];
    char szFileSystem[16];
    /* 1 when the device calls it "LvAvailable". */
    int nStatus;
} tagQX_STORAGE_PARTITION;
typedef struct tagNET_RAID_MEMBER_INFO {
    uint32_t dwSize;
    uint32_t nID;
    int bSpare;
} tagNET_RAID_MEMBER_INFO;
typedef struct tagQX_STORAGE_RAID {
    uint32_t dwSize;
    int nLevel;
    uint32_t nState;
    int nMemberNum;
    char szMembers[32][128];
    float fRecoverPercent;
    float fRecoverMBps;
    float fRecoverTimeRemain;
    /* No count of its own: entries not read stay zero. */
    tagNET_RAID_MEMBER_INFO stuMemberInfos[32];
} tagQX_STORAGE_RAID;
typedef struct tagQX_STORAGE_TANK {
    uint32_t dwSize;
    int nLevel;
    int nTankNo;
    int nSlot;
} tagQX_STORAGE_TANK;
typedef struct tagQX_STORAGE_DEVICE {
    uint32_t dwSize;
    char szName[128];
    int64_t nTotalSpace;
    /* The sum of the partitions' free space. */
    int64_t nFreeSpace;
    /* 0 "DISK", 1 "CDROM", 2 "FLASH". */
    uint8_t byMedia;
    /* 0 "ATA", 1 "SATA", 2 "USB", 3 "SDIO", 4 "SCSI". */
    uint8_t byBUS;
    /* 0 "PhysicalVolume", 1 "RaidVolume", 2 "VolumeGroup", 3 "iSCSI". */
    uint8_t byVolume;
    /* The index of the state in the device-state table. */
    uint8_t byState;
    int nPhysicNo;
    int nLogicNo;
    char szParent[128];
    char szModule[128];
    char szSerial[48];
    char szFirmware[64];
    int nPartitionNum;
    tagQX_STORAGE_PARTITION stuPartitions[32];
    tagQX_STORAGE_RAID stuRaid;
    tagQX_ISCSI_TARGET stuISCSI;
    int bTank;
    tagQX_STORAGE_TANK stuTank;
} tagQX_STORAGE_DEVICE;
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
/* Data bits, stop bits, parity and baud rate as indexes into their tables. */
typedef struct QX_COMM_PROP {
    unsigned char byDataBit;
    unsigned char byStopBit;
    unsigned char byParity;
    unsigned char byBaudRate;
} QX_COMM_PROP;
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

#endif /* STROVIN_DEVICESDK_DEVICEMATRIXCOMMONRECORDSSDK_H */

/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H
#define STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_WIFI_DEV_INFO {
    char szMac[40];
    int nLinkQuality;
    NET_TIME_EX stuEnterTime;
    NET_TIME_EX stuLeaveTime;
    int nSearchedCount;
    char szSSID[24];
    NET_TIME_EX stuUTC;
    int emDevType; /* "Station" 1, "AccessPoint" 2 */
    int nChannel;
    int emAuthType;
    int emDataEncryptType;
    char szAPMac[40];
    int nAPChannel;
    char szAPSSID[24];
    int emAPEncryptType;
    int nRSSIQuality;
    uint8_t byReserved[420];
} tagNET_WIFI_DEV_INFO;

typedef struct tagNET_WIFI_VIRTUAL_INFO {
    NET_TIME_EX stuEnterTime;
    char szSrcMac[40];
    char szDstMac[40];
    int nProtocol;
    char szUrl[128];
    char szDomain[64];
    char szTitle[64];
    char szUsrName[32];
    char szPassword[32];
    char szPhoneNum[12];
    char szImei[16];
    char szImsi[16];
    char szLatitude[16];
    char szLongitude[16];
    char szSrcIp[40];
    char szDstIp[40];
    unsigned int nSrcPort;
    unsigned int nDstPort;
    char szSiteNum[16];
    char szDevNum[32];
    char szUsrID[32];
    char szIDFA[64];
    uint8_t byReserved[368];
} tagNET_WIFI_VIRTUAL_INFO;

typedef struct tagALARM_FINACE_SCHEME_INFO { /* 0x31A9 */
    int dwSize;
    int nChannelID;
    char szBusinessSeverID[64];
    int emBusinessSeverType; /* 1 to 5, else 0 */
    NET_TIME stuFinaceSchemeTime;
    NET_TIME stuSchemeStartTime;
    NET_TIME stuSchemeEndTime;
    char szProductName[128];
    char szCardNo[64];
    char szPersonID[64];
    char szPersonName[64];
    char szOrgNo[64];
    char szStuffID[64];
    NET_TIME stuRecStartTime;
    NET_TIME stuRecEndTime;
} tagALARM_FINACE_SCHEME_INFO;

typedef struct tagALARM_NEW_FILE_INFO { /* 0x31B3 */
    int dwSize;
    int nChannel;
    int nEventID;
    unsigned int dwEvent; /* the analysis-event code of "Event" */
    int nFileSize;
    int nIndex;
    unsigned int dwStorPoint;
    char szFileName[128];
} tagALARM_NEW_FILE_INFO;

typedef struct tagALARM_RECORD_LOSS_INFO { /* 0x31B6 "RecordLoss", 0x31B7 "VideoFrameLoss" */
    int nChannelID;
    int nAction;
    char szIP[40];
    int nPort;
    uint8_t byReserved[1024];
} tagALARM_RECORD_LOSS_INFO;

typedef struct tagALARM_CHANNEL_ACTION_INFO { /* 0x31B8 "RecordVolumeFailure" */
    int nChannelID;
    int nAction;
    uint8_t byReserved[1024];
} tagALARM_CHANNEL_ACTION_INFO;

typedef struct tagALARM_SNAP_UPLOAD_INFO { /* 0x31B9 */
    int nChannelID;
    int nAction;
    int bResult;
    char szFilePath[260];
    uint8_t byReserved[1024];
} tagALARM_SNAP_UPLOAD_INFO;

typedef struct tagALARM_UPLOADPIC_INFO { /* 0x31BB */
    int nFailCount;
    uint8_t byReserved[1024];
} tagALARM_UPLOADPIC_INFO;

typedef struct tagALARM_POS_MANAGE_INFO { /* 0x31BC */
    int nAction;
    int emOperation; /* "Add" 0, "Remove" 1, "Modify" 2 */
    unsigned int nPosID;
    char szName[64];
    int nLinkChannel[32];
    int nLinkChannelNum;
    int emProtocol; /* "NONE" 1, "POS" 2 */
    uint8_t byReserved[1024];
} tagALARM_POS_MANAGE_INFO;

typedef struct tagALARM_STOP_FLAG_INFO { /* 0x31C5 "UploadPicFail" */
    int bStopped;
    uint8_t byReserved[1024];
} tagALARM_STOP_FLAG_INFO;

typedef struct tagALARM_WIFI_SEARCH_INFO { /* 0x31C7 "AroudWifiSearch" */
    int nDevCnt;
    tagNET_WIFI_DEV_INFO stuDevInfo[1024];
    int nChannel;
    unsigned int nPeriodUTC;
    int nDeviceSum;
    int nCurDeviceCount;
    uint8_t byBasicReserved[500];
    int bGPSValid;
    int emPositioningState; /* 1 for result 0, 2 for result 1 */
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nSpeed;
    uint8_t byReserved[488];
} tagALARM_WIFI_SEARCH_INFO;

typedef struct tagALARM_BUF_DROP_FRAME_INFO { /* 0x31CD */
    int bStopped;
    int emBufType; /* "DevBuf" 1 .. "Extra1NetBuf" 4 */
    uint8_t byReserved[1024];
} tagALARM_BUF_DROP_FRAME_INFO;

typedef struct tagALARM_DOUBLE_DEV_VERSION_INFO { /* 0x31CF */
    int bStopped;
    char szMaster[64];
    char szSlave[64];
    uint8_t byReserved[1024];
} tagALARM_DOUBLE_DEV_VERSION_INFO;

typedef struct tagALARM_DCS_SWITCH_INFO { /* 0x31D0 */
    int bStopped;
    char szMaster[32];
    char szSlave[32];
    NET_TIME_EX stuStartTime;
    uint8_t byReserved[1024];
} tagALARM_DCS_SWITCH_INFO;

typedef struct tagALARM_POLLING_ALARM_INFO { /* 0x31E0 */
    NET_TIME_EX stuTime;
    uint8_t byReserved[1024];
} tagALARM_POLLING_ALARM_INFO;

typedef struct tagALARM_WIFI_VIRTUAL_INFO { /* 0x31EF "AroudWifiVirtualInfo" */
    int nVirtualInfoNum;
    tagNET_WIFI_VIRTUAL_INFO stuVirtualInfo[1024];
    int nChannel;
    uint8_t byReserved[512];
} tagALARM_WIFI_VIRTUAL_INFO;

typedef struct tagALARM_AIO_APP_CONFIG_INFO { /* 0x31FB */
    NET_TIME_EX stuTime; /* stays zero */
    char szAddress[16];
    uint8_t byReserved[1024];
} tagALARM_AIO_APP_CONFIG_INFO;

typedef struct tagALARM_RAID_INFO { /* 0x31FC "AlarmRaid" */
    int bStopped;
    char szDevice[16];
    int emError;
    uint8_t byReserved[1024];
} tagALARM_RAID_INFO;

typedef struct tagALARM_STOP_CHANNEL_INFO { /* 0x31FD "StorageIPCFailure", 0x31FE "DevStay", 0x3211 "Record" */
    int bStopped;
    int nChannelID;
    uint8_t byReserved[1024];
} tagALARM_STOP_CHANNEL_INFO;

typedef struct tagALARM_BITRATES_OVERLIMIT_INFO { /* 0x3210 */
    int nChannelID;
    int nAction;
    int nLimitBps;
    int nCurrentBps;
    uint8_t byReserved[1024];
} tagALARM_BITRATES_OVERLIMIT_INFO;

typedef struct tagALARM_POLICE_RECORD_PROGRESS_INFO { /* 0x321B */
    int nAction;
    int nChannelID;
    unsigned int nTotalSize;
    unsigned int nTransfer;
    uint8_t byReserved[1024];
} tagALARM_POLICE_RECORD_PROGRESS_INFO;

typedef struct tagALARM_POLICE_PLUGIN_INFO { /* 0x321C */
    int nAction;
    int nChannelID;
    unsigned int nState;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_POLICE_PLUGIN_INFO;

typedef struct tagALARM_SWITCH_SCREEN_INFO { /* 0x3220 */
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_SWITCH_SCREEN_INFO;

typedef struct tagALARM_MCS_INFO { /* 0x3224 to 0x3230, the storage cluster's events */
    char szEventInfo[128];
    uint8_t byReserved[1024];
} tagALARM_MCS_INFO;

typedef struct tagALARM_OFFLINE_LOG_SYNC_INFO { /* 0x3231 */
    int nAction;
    NET_TIME_EX UTC;
    int nDevAddrs;
    int emStatus; /* "Failed" 1, "Succeeded" 2 */
    uint8_t byReserved[1024];
} tagALARM_OFFLINE_LOG_SYNC_INFO;

typedef struct tagALARM_UPGRADE_INFO { /* 0x3232 */
    int emState;
    int nProgress;
    char szFileName[64];
    uint8_t byReserved[1024];
} tagALARM_UPGRADE_INFO;

#endif /* STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H */

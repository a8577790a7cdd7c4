/* The recording and storage configurations: recording plans and schedules, packets and emergency
 * recording, transfer and download strategies, burning, indexes, backup, storage stations,
 * iSCSI and storage places. */
#ifndef STROVIN_DEVICESDK_RECORDCONFIGSDK_H
#define STROVIN_DEVICESDK_RECORDCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

typedef struct tagCFG_VIDEOINDEV_INFO {
    char szName[128];
    char szID[128];
    char szType[128];
    int nTotalChan;
    int nTotalAlarmChan;
    char szIP[256];
    unsigned char byStatus;
} tagCFG_VIDEOINDEV_INFO;
typedef struct tagCFG_VIDEOINDEV_GROUP {
    int nCount;
    tagCFG_VIDEOINDEV_INFO stuVideoInDev[256];
} tagCFG_VIDEOINDEV_GROUP;
typedef struct tagCFG_DEVRECORD_INFO {
    char szDevName[128];
    char szDevIP[256];
    char szChanID[128];
    char szChanName[128];
    char szStoragePosition[128];
    unsigned char byStatus;
} tagCFG_DEVRECORD_INFO;
typedef struct tagCFG_DEVRECORD_GROUP {
    int nCount;
    tagCFG_DEVRECORD_INFO stuDevRecord[256];
} tagCFG_DEVRECORD_GROUP;
typedef struct tagCFG_JUDICATURE_CUSTOMCASE {
    char szCaseTitle[128];
    char szCaseContent[256];
    int bCaseNoOsdEn;
} tagCFG_JUDICATURE_CUSTOMCASE;
typedef struct tagCFG_JUDICATURE_INFO {
    char szDiskPassword[64];
    char szCaseNo[256];
    int bCaseNoOsdEn;
    char szCaseTitle[256];
    int bCaseTitleOsdEn;
    char szOfficer[256];
    int bOfficerOsdEn;
    char szLocation[256];
    int bLocationOsdEn;
    char szRelatedMan[256];
    int bRelatedManOsdEn;
    char szDiskNo[256];
    int bDiskNoOsdEn;
    int bCustomCase;
    int nCustomCase;
    tagCFG_JUDICATURE_CUSTOMCASE stuCustomCases[16];
    int bDataCheckOsdEn;
    int bAttachFileEn;
    char szPassword[64];
    int nPasswordLen;
    tagCFG_NET_TIME stuStartTime;
    int nPeriod;
} tagCFG_JUDICATURE_INFO;
typedef struct tagCFG_HOLIDAY_SCHEDULE {
    int bEnable;
    int nChannel; /* counted from 0 */
    uint32_t dwMonthSchedule[12];
    tagCFG_TIME_SECTION stuTimeSection[6];
} tagCFG_HOLIDAY_SCHEDULE;
typedef struct tagCFG_CAP_RECORD_INFO {
    int bSupportHoliday;
    int bSupportExtraRecordMode;
    uint32_t dwMaxPreRecordTime;
    uint32_t dwMaxRemoteBitrate;
    uint32_t dwMaxRemoteRawBitrate;
    uint32_t dwMaxStreams;
} tagCFG_CAP_RECORD_INFO;
typedef struct tagNET_PROTOCOLS_MANAGER {
    char szDesc[128];
    int bEnable;
    char szProtocol[128];
    char szShowType[128];
    uint8_t byReserved[256];
} tagNET_PROTOCOLS_MANAGER;

/* `emLinkLayerType`: 1 "PPTP", 2 "L2TP"; 0 unknown. */
typedef struct tagNET_NETAPP_LINK_LAYER_VPN {
    char szName[16];
    int emLinkLayerType;
    int bEnable;
    char szAddress[64];
    char szUserName[128];
    char szPassword[128];
    uint8_t byReserved[1024];
} tagNET_NETAPP_LINK_LAYER_VPN;
typedef struct tagNET_VSP_CHINA_TOWER {
    uint32_t dwSize;
    int bEnable;
    char szServerIP[32];
    uint32_t nServerPort;
    uint32_t nLoginInterval;
} tagNET_VSP_CHINA_TOWER;
CLIENT_SDK_ASSERT(sizeof(tagNET_VSP_CHINA_TOWER) == 48, "tagNET_VSP_CHINA_TOWER");

/* `pstuProtocolsManager` holds `nMaxProtocolsManager` entries; a read tells
 * how many the device has in `nRetProtocolsManager`. */
typedef struct tagNET_PROTOCOLS_MANAGER_INFO {
    uint32_t dwSize;
    tagNET_PROTOCOLS_MANAGER* pstuProtocolsManager;
    int nMaxProtocolsManager;
    int nRetProtocolsManager;
} tagNET_PROTOCOLS_MANAGER_INFO;
typedef struct tagNET_LINK_LAYER_VPN_INFO {
    uint32_t dwSize;
    int nVPNNum;
    tagNET_NETAPP_LINK_LAYER_VPN stuVPN[64];
} tagNET_LINK_LAYER_VPN_INFO;
typedef struct QXDEV_RECORD_CFG {
    uint32_t dwSize;
    tagQX_TSECT stSect[7][6];
    uint8_t byPreRecord;
    uint8_t reserved0;
    uint8_t byStreamType; /* 0 main, 1 to 3 the extra streams */
    uint8_t reserved1;
} QXDEV_RECORD_CFG;

/* Command 100: the iSCSI settings, the device's own block carried unchanged. */
typedef struct QXDEV_ISCSI_CFG {
    uint8_t byData[608];
} QXDEV_ISCSI_CFG;

/* Command 39. */
typedef struct QXDEV_RECORD_PACKET_CFG {
    uint32_t dwSize;
    int32_t nType;
    int32_t nValue;
    uint8_t reserved[128];
} QXDEV_RECORD_PACKET_CFG;
CLIENT_SDK_ASSERT(sizeof(QXDEV_RECORD_PACKET_CFG) == 140, "QXDEV_RECORD_PACKET_CFG");

typedef struct QXDEV_TRANSFER_STRATEGY_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    int32_t iStrategy; /* 0 image quality first, 1 fluency first, 2 automatic */
} QXDEV_TRANSFER_STRATEGY_CFG;

typedef struct QXDEV_DOWNLOAD_STRATEGY_CFG {
    uint32_t dwSize;
    int32_t bEnable;
} QXDEV_DOWNLOAD_STRATEGY_CFG;

/* One channel's storage station; the device's record carries everything
 * but the reserved tail, and the state only from the device to the caller. */
typedef struct QX_STORAGE_STATION_CFG {
    uint32_t dwSize;
    uint8_t byAddress[16];
    int32_t nValue1;
    int32_t nValue2;
    uint8_t byStationData[240];
    int32_t nState;
    int32_t nValue3;
    uint8_t byFlag;
    uint8_t reserved[119];
} QX_STORAGE_STATION_CFG;

/* The backup video format: its first seven bytes are the device's. */
#pragma pack(push, 1)
typedef struct QXDEV_BACKUP_VIDEO_FORMAT {
    uint8_t byFormat;
    uint32_t dwValue;
    uint16_t wValue;
    uint8_t reserved[505];
} QXDEV_BACKUP_VIDEO_FORMAT;
#pragma pack(pop)

/* One schedule as the device keeps it (the block of configuration type 125). */
typedef struct tagWORKSHEET {
    int iChannel; /* counted from 0 */
    tagQX_TSECT tsSchedule[7][6];
} tagWORKSHEET;

/* The "Record" configuration as CLIENT_ParseData fills it. */
typedef struct tagCFG_RECORD_INFO {
    int nChannelID;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int nPreRecTime;
    int bRedundancyEn;
    int nStreamType; /* negative: not given */
    int nProtocolVer;
    int bHolidayValid;
    int bHolidayEnable;
    tagCFG_TIME_SECTION stuHolTimeSection[6];
} tagCFG_RECORD_INFO;

CLIENT_SDK_ASSERT(sizeof(tagCFG_RECORD_INFO) == 1372, "tagCFG_RECORD_INFO");

/* Command 112: emergency recording, versioned by its size member. */
typedef struct __DEV_URGENCY_RECORD_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    int32_t nMaxRecordTime;
} __DEV_URGENCY_RECORD_CFG;

#endif /* STROVIN_DEVICESDK_RECORDCONFIGSDK_H */

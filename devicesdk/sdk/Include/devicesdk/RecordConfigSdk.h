/* The recording and storage configurations: recording plans, burning, indexes and storage
 * places. */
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

#endif /* STROVIN_DEVICESDK_RECORDCONFIGSDK_H */

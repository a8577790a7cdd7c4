/* Records of the configurations "VideoInDevGroup", "DevRecordGroup",
 * "Judicature", "HolidaySchedule", "recordManager.getCaps", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RECORDCONFIGSDK_H
#define STROVIN_DEVICESDK_RECORDCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgStructuresSdk.h"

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

#endif /* STROVIN_DEVICESDK_RECORDCONFIGSDK_H */

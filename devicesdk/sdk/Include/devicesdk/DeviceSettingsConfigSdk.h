/* Records of the configurations "Locales", "Language", "AccessFilter",
 * "AutoMaintain", "ClientCustomData", "VideoDiagnosisRealProject",
 * "DeviceKeepAlive", "NTP", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICESETTINGSCONFIGSDK_H
#define STROVIN_DEVICESDK_DEVICESETTINGSCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct AV_CFG_DSTTime {
    int nStructSize;
    int nYear;
    int nMonth;
    int nWeek;
    int nDay;
    int nHour;
    int nMinute;
} AV_CFG_DSTTime;

typedef struct AV_CFG_Locales {
    int nStructSize;
    char szTimeFormat[32];
    int bDSTEnable;
    AV_CFG_DSTTime stuDstStart;
    AV_CFG_DSTTime stuDstEnd;
} AV_CFG_Locales;

typedef struct AV_CFG_Language {
    int nStructSize;
    int emLanguage; /* 0 "English" .. 37 "Bosnian" */
} AV_CFG_Language;

typedef struct AV_CFG_AccessFilter {
    int nStructSize;
    int bEnable;
    int nType; /* 1 trust list, 0 banned list */
    int nTrustListNum;
    char szTrustList[1024][96];
    int nBannedListNum;
    char szBannedList[1024][96];
    int bTrustListEnable[1024];
    int bBannedListEnable[1024];
} AV_CFG_AccessFilter;

typedef struct AV_CFG_AutoMaintain {
    int nStructSize;
    int nAutoRebootDay;
    int nAutoRebootHour;
    int nAutoRebootMinute;
    int nAutoShutdownDay;
    int nAutoShutdownHour;
    int nAutoShutdownMinute;
    int nAutoStartupDay;
    int nAutoStartupHour;
    int nAutoStartupMinute;
    int bAutoRebootEnable;
} AV_CFG_AutoMaintain;

typedef struct tagCFG_CLIENT_CUSTOM_INFO {
    char szDescription[260];
    char* pData; /* the caller's buffer of nDataLen bytes */
    int nDataLen;
    unsigned char bBinaryData;
    int nBinaryNum;
    uint32_t nBinary[128];
} tagCFG_CLIENT_CUSTOM_INFO;

typedef struct tagCFG_DEVICE_KEEPALIVE_SETTING {
    int bEnable;
    int nInterval; /* at least 10 to pack */
    int nFailTimes;
    int nWaitBootTime;
} tagCFG_DEVICE_KEEPALIVE_SETTING;

typedef struct tagCFG_NTP_STANDBY_SERVER {
    int bEnable;
    char szAddress[256];
    int nPort;
} tagCFG_NTP_STANDBY_SERVER;

typedef struct tagCFG_NTP_SETTING {
    int bEnable;
    char szAddress[256];
    int nPort;
    int nUpdatePeriod;
    int emTimeZone;
    char szTimeZoneDesc[128];
    int nStandbyServerNum;
    tagCFG_NTP_STANDBY_SERVER stuStandbyServers[4];
} tagCFG_NTP_SETTING;

#endif /* STROVIN_DEVICESDK_DEVICESETTINGSCONFIGSDK_H */

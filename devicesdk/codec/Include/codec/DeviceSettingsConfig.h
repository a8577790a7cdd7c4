// Device-wide settings: locale and daylight-saving time, interface language,
// IP access filter, automatic maintenance, client custom data, keep-alive
// check and network time.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"

struct AV_CFG_DSTTime {
    int nStructSize;
    int nYear;
    int nMonth;
    int nWeek;
    int nDay;
    int nHour;
    int nMinute;
};

struct AV_CFG_Locales {
    int nStructSize;
    char szTimeFormat[32];
    int bDSTEnable;
    AV_CFG_DSTTime stuDstStart;
    AV_CFG_DSTTime stuDstEnd;
};

struct AV_CFG_Language {
    int nStructSize;
    int emLanguage; // 0 "English" .. 37 "Bosnian"
};

struct AV_CFG_AccessFilter {
    int nStructSize;
    int bEnable;
    int nType; // 1 trust list, 0 banned list
    int nTrustListNum;
    char szTrustList[1024][96];
    int nBannedListNum;
    char szBannedList[1024][96];
    int bTrustListEnable[1024];
    int bBannedListEnable[1024];
};

struct AV_CFG_AutoMaintain {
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
};

struct tagCFG_CLIENT_CUSTOM_INFO {
    char szDescription[260];
    char* pData; // the caller's buffer of nDataLen bytes
    int nDataLen;
    unsigned char bBinaryData;
    int nBinaryNum;
    uint32_t nBinary[128];
};

struct tagCFG_DEVICE_KEEPALIVE_SETTING {
    int bEnable;
    int nInterval; // at least 10 to pack
    int nFailTimes;
    int nWaitBootTime;
};

struct tagCFG_NTP_STANDBY_SERVER {
    int bEnable;
    char szAddress[256];
    int nPort;
};

struct tagCFG_NTP_SETTING {
    int bEnable;
    char szAddress[256];
    int nPort;
    int nUpdatePeriod;
    int emTimeZone;
    char szTimeZoneDesc[128];
    int nStandbyServerNum;
    tagCFG_NTP_STANDBY_SERVER stuStandbyServers[4];
};

void InterfaceParamConvert(const AV_CFG_Locales* src, AV_CFG_Locales* dst);
void InterfaceParamConvert(const AV_CFG_Language* src, AV_CFG_Language* dst);
void InterfaceParamConvert(const AV_CFG_AccessFilter* src, AV_CFG_AccessFilter* dst);
void InterfaceParamConvert(const AV_CFG_AutoMaintain* src, AV_CFG_AutoMaintain* dst);

extern "C" {
CFGCODEC_API int Device_Locales_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Locales_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_Language_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Language_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AccesFilter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AccesFilter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AutoMaintain_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AutoMaintain_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// "Data" goes only into a given buffer, within its nDataLen bytes.
CFGCODEC_API int Device_ClientCustomData_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_ClientCustomData_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_KeepAlive_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Refuses an interval below 10.
CFGCODEC_API int Device_KeepAlive_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_NTP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_NTP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}

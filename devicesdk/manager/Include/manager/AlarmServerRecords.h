// The records the alarm server's service callback receives for the alarms
// devices push to it.
#pragma once

#include <cstdint>

// Old binary packets of alarm type 9: the entries the packet carried.
struct ALARM_SERVER_OLD_ENTRIES {
    int nCount;
    unsigned char entries[20][8];
};
static_assert(sizeof(ALARM_SERVER_OLD_ENTRIES) == 164, "the record of an old type-9 alarm");

// What most key-value alarms carry.
struct ALARM_SERVER_DEFAULT {
    int nCommand;
    int nChannel;
    char szIp[16];
    char szDomainName[256];
    int nPort;
    char szTime[40];
    uint8_t byDeAlarmIndex;
    uint8_t byHeaderByte13;
    uint8_t reserved1[2];
    uint32_t dwHighMask;
    uint8_t reserved2[8];
};
static_assert(sizeof(ALARM_SERVER_DEFAULT) == 340, "the default alarm record");

struct ALARM_SERVER_TIME {
    int nYear, nMonth, nDay, nHour, nMinute, nSecond;
};

// Type 1 with "mac": a picture alarm.
struct ALARM_SERVER_PICTURE {
    uint32_t dwSize;
    ALARM_SERVER_TIME stuTime;
    char szDomainName[256];
    int nChannel;
    char szMac[40];
    char szPicPath[260];
    int nPicNum;
    int nPicSnaped;
    char szRegionName[128];
    int nPicChannelMask;
};
static_assert(sizeof(ALARM_SERVER_PICTURE) == 728, "the picture alarm record");

// Type 24: a failed login at the device.
struct ALARM_SERVER_LOGIN_FAILURE {
    uint32_t dwSize;
    int nLoginErrorType;
    char szRemoteIp[64];
    int nRemotePort;
};
static_assert(sizeof(ALARM_SERVER_LOGIN_FAILURE) == 76, "the login-failure record");

// Type 172: temperature and smoke.
struct ALARM_SERVER_TEMPERATURE_SMOKE {
    uint32_t dwSize;
    char szIp[16];
    char szDomainName[256];
    int nPort;
    char szTime[40];
    int nChannel;
    uint8_t bHighTemperature;
    uint8_t bSmoke;
    uint8_t reserved[2];
};
static_assert(sizeof(ALARM_SERVER_TEMPERATURE_SMOKE) == 328, "the temperature and smoke record");

// Type 182: a video-analysis alarm.
struct ALARM_SERVER_ANALYSIS {
    uint32_t dwSize;
    ALARM_SERVER_TIME stuTime;
    char szDomainName[256];
    int nChannel;
    char szVideoAnalyseRule[260];
    int nAlarmState;
    char szRuleName[128];
    char szIp[40];
    int nPort;
    char szMacAddr[40];
    char szPicPath[260];
    int nPicNum;
    int nPicSnaped;
    int nChannelMask;
};
static_assert(sizeof(ALARM_SERVER_ANALYSIS) == 1036, "the video-analysis record");

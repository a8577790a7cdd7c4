// Records exchanged with the outside AV network library. Each begins with its
// dwSize, set to the record's full size by whoever fills it; the sizes are
// part of the library's interface.
#pragma once

#include <cstdint>

namespace AV_DUZADE {

struct tagAV_Time {
    uint32_t dwSize;
    int nYear;
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
    int nReserved;
};
static_assert(sizeof(tagAV_Time) == 32, "library time");

struct tagAV_NetParam {
    uint32_t dwSize;
    int nWaittime;
    int nConnectTime;
    int nConnectTryNum;
    int nGetDevInfoTime;
    int nConnectBufSize;
};
static_assert(sizeof(tagAV_NetParam) == 24, "library network parameters");

struct tagAV_Fluency {
    uint32_t dwSize;
    int nLevel;
};
static_assert(sizeof(tagAV_Fluency) == 8, "library fluency level");

// The list of storage devices a login reports; kept whole per device.
struct tagAV_StorageDeviceList {
    uint32_t dwSize;
    int nCount;
    uint8_t reserved[2048];
};

} // namespace AV_DUZADE

namespace AV_DUZADE {

struct tagAV_User_Authority {
    uint32_t dwSize;
    char szName[64];
};
static_assert(sizeof(tagAV_User_Authority) == 68, "library right name");

struct tagAV_ChannelList {
    int nCount;
    int anChannel[256]; // counted from 1
};

struct tagAV_User_ChannelAuth {
    uint32_t dwSize;
    tagAV_ChannelList stuAccessControl;
    tagAV_ChannelList stuAlarmConfirm;
    tagAV_ChannelList stuAlarmOut;
    tagAV_ChannelList stuBypass;
    tagAV_ChannelList stuDefenceConfig;
};
static_assert(sizeof(tagAV_User_ChannelAuth) == 5144, "library channel rights");

struct tagAV_User_Group {
    uint32_t dwSize;
    int nID;
    char szName[128];
    char szMemo[32];
    char szAuthList[1024][32];
    int nAuthNum;
    tagAV_User_ChannelAuth stuChannelAuth;
};
static_assert(sizeof(tagAV_User_Group) == 38084, "library user group");

struct tagAV_User_Info {
    uint32_t dwSize;
    int nID;
    char szName[32];
    char szPassword[64];
    uint8_t reserved1[32];
    tagAV_Time stuTime;
    char szMemo[32];
    char szGroupName[128];
    char szAuthList[1024][32];
    int nAuthNum;
    uint8_t reserved2[84];
    tagAV_User_ChannelAuth stuChannelAuth;
};
static_assert(sizeof(tagAV_User_Info) == 38328, "library user");

} // namespace AV_DUZADE

namespace AV_DUZADE {

struct tagAV_IN_QueryConfig {
    uint32_t dwSize;
    const char* szCommand;
    int nChannelID;
};
static_assert(sizeof(tagAV_IN_QueryConfig) == 24, "library configuration query");

struct tagAV_OUT_QueryConfig {
    uint32_t dwSize;
    char* pBuf;
    int nBufLen;
    int nRetLen;
};
static_assert(sizeof(tagAV_OUT_QueryConfig) == 24, "library configuration reply");

} // namespace AV_DUZADE

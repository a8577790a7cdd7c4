// Records exchanged with the outside AV network library. Each begins with its
// dwSize, set to the record's full size by whoever fills it; the sizes are
// part of the library's interface.
#pragma once

#include <cstddef>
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

namespace AV_DUZADE {

struct tagAV_MediaInfo;

// The playback position: +4 the state, +8 the current time.
struct tagAV_PlayBackPosInfo {
    uint32_t dwSize;
    int nState;
    tagAV_Time stuCurTime;
};

// Upgrade progress: +4 the state, +272 total and +276 sent bytes, +280 the
// upgrade handle.
struct tagAV_UpgradeProgress {
    uint32_t dwSize;
    int nState;
    uint8_t reserved[264];
    int nTotal;
    int nSent;
    int64_t lUpgradeHandle;
};
static_assert(offsetof(tagAV_UpgradeProgress, lUpgradeHandle) == 280, "upgrade handle position");

// The login reply: the bridge sets dwSize 156 for a plain login, 108 for an
// asynchronous one.
struct tagAV_OUT_Login {
    uint32_t dwSize;
    int nError;
    int emSerialType;
    uint8_t reserved1[4];
    char szDevType[68];
    int nChannelCount;
    uint8_t reserved2[4];
    int nExtChannelCount;
    int nReserved;
    int nAlarmInCount;
    int nAlarmOutCount;
    uint8_t reserved3[48];
};
static_assert(offsetof(tagAV_OUT_Login, nAlarmOutCount) == 104, "login reply layout");
static_assert(sizeof(tagAV_OUT_Login) == 156, "login reply");

// A wireless peripheral's code-ID record: laid out as the SDK's.
struct tagAV_CodeID_Info {
    uint32_t dwSize;
    uint64_t nWirelessId;
    int emType;
    char szUserName[8];
    int bEnable;
    char szCustomName[64];
    int nChannel;
    int emMode;
    int emSenseMethod;
    char szSerialNumber[32];
};
static_assert(sizeof(tagAV_CodeID_Info) == 144, "library code-ID record");

} // namespace AV_DUZADE

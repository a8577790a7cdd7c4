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

namespace AV_DUZADE {

using fConnectStatus = void (*)(long loginHandle, int state, char* ip, int port, void* user);
using fLoginResult = void (*)(long loginHandle, char* ip, int port, int state, const tagAV_OUT_Login* reply,
                              void* user);
using fAlarmData = void (*)(long loginHandle, const char* eventName, const void* event, void* user);
using fRealData = void (*)(long realHandle, uint8_t* data, unsigned int length, tagAV_MediaInfo* info, void* user);

// The first 64 bytes of both login inputs; dwSize is the whole input's.
struct tagAV_LoginHead {
    uint32_t dwSize;
    const char* szIp;
    int nPort;
    const char* szUserName;
    const char* szPassword;
    int nMode;
    fConnectStatus cbConnectStatus;
    void* pConnectUser;
};
static_assert(sizeof(tagAV_LoginHead) == 64, "library login head");

struct tagAV_IN_Login {
    tagAV_LoginHead stuHead;
    int nReconnect;
};
static_assert(sizeof(tagAV_IN_Login) == 72, "library login input");

struct tagAV_IN_StartLogin {
    tagAV_LoginHead stuHead;
    fLoginResult cbLogin;
    void* pLoginUser;
    int nNotify;
};
static_assert(sizeof(tagAV_IN_StartLogin) == 88, "library asynchronous login input");

struct tagAV_IN_QueryNewSystemInfo {
    uint32_t dwSize;
    const char* szCommand;
    int nChannelID;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    int waittime;
};
static_assert(sizeof(tagAV_IN_QueryNewSystemInfo) == 40, "library system information query");

struct tagAV_IN_Subscribe {
    uint32_t dwSize;
    struct {
        uint32_t dwSize;
        char szCode[1024];
    } stuEvent;
    fAlarmData cbAlarm;
    void* pAlarmUser;
};
static_assert(offsetof(tagAV_IN_Subscribe, cbAlarm) == 1032, "subscription callback position");
static_assert(sizeof(tagAV_IN_Subscribe) == 1048, "library subscription input");

struct tagAV_Small {
    uint32_t dwSize;
};

struct tagAV_IN_RealPlayURL {
    uint32_t dwSize;
    int nMode;
    int nChannel;
    int nStreamType;
};
static_assert(sizeof(tagAV_IN_RealPlayURL) == 16, "library stream-address input");

struct tagAV_OUT_RealPlayURL {
    uint32_t dwSize;
    char szURL[256];
};
static_assert(sizeof(tagAV_OUT_RealPlayURL) == 260, "library stream address");

struct tagAV_IN_RealPlay {
    uint32_t dwSize;
    const tagAV_OUT_RealPlayURL* pURL;
    fRealData cbRealData;
    void* pRealUser;
    void* hWnd;
    int64_t reserved[2];
};
static_assert(sizeof(tagAV_IN_RealPlay) == 56, "library live-view input");

struct tagAV_File {
    uint32_t dwSize;
    const char* szFileName;
};
static_assert(sizeof(tagAV_File) == 16, "library file input");

struct tagAV_VideoEffect {
    uint32_t dwSize;
    uint8_t nBrightness, nContrast, nHue, nSaturation;
};
static_assert(sizeof(tagAV_VideoEffect) == 8, "library video effect");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// The library's log settings: the caller's settings behind the library's size.
struct tagAV_LogSetInfo {
    uint32_t dwSize; // 292
    int bSetFilePath;
    char szLogFilePath[260];
    int bSetFileSize;
    unsigned int nFileSize; // KB
    int bSetFileNum;
    unsigned int nFileNum;
    int bSetPrintStrategy;
    unsigned int nPrintStrategy;
};
static_assert(sizeof(tagAV_LogSetInfo) == 292, "library log settings");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// The library's state query: the state type with its input record, and the
// record it fills.
struct tagAV_IN_QueryState {
    uint32_t dwSize; // 16
    int emType;
    void* pInParam;
};
struct tagAV_OUT_QueryState {
    uint32_t dwSize; // 24
    void* pBuf;
    int nBufLen;
    int nRetLen;
};
static_assert(sizeof(tagAV_IN_QueryState) == 16 && sizeof(tagAV_OUT_QueryState) == 24, "library state query");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A configuration written by name, and whether the device must restart.
struct tagAV_IN_SetupConfig {
    uint32_t dwSize; // 32
    const char* szCommand;
    int nChannelID;
    const char* pBuf;
};
struct tagAV_OUT_SetupConfig {
    uint32_t dwSize; // 8
    uint32_t nOptions; // bit 1: restart to apply
};
// The device's clock.
struct tagAV_DeviceTime {
    uint32_t dwSize; // 36
    tagAV_Time stuTime;
};
static_assert(sizeof(tagAV_IN_SetupConfig) == 32 && sizeof(tagAV_OUT_SetupConfig) == 8 &&
                  sizeof(tagAV_DeviceTime) == 36,
              "library configuration and time records");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A user or group operation of the library, by type, on its record.
struct tagAV_IN_OperateUser {
    uint32_t dwSize; // 24
    int emOperateType;
    void* pParam;
    int nWaitTime;
};
static_assert(sizeof(tagAV_IN_OperateUser) == 24, "library user operation");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A low-rate wireless attachment: code IDs arrive through the callback.
using fLowRateWPAN = void (*)(long loginHandle, long attachHandle, const tagAV_CodeID_Info* info, int error,
                              void* user);
struct tagAV_IN_AttachLowRateWPAN {
    uint32_t dwSize; // 24
    fLowRateWPAN cbLowRateWPAN;
    void* pUser;
};
static_assert(sizeof(tagAV_IN_AttachLowRateWPAN) == 24, "library wireless attachment");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A device control by the library's type, on its parameter record.
struct tagAV_IN_ControlDevice {
    uint32_t dwSize; // 16
    int emType;
    void* pParam;
};
const uint32_t kAVControlDeviceReplySize = 2132;
static_assert(sizeof(tagAV_IN_ControlDevice) == 16, "library device control");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A talk: its parameters, and the audio it hands back by type.
using fTalkData = void (*)(long talkHandle, int type, char* data, unsigned int length, void* user);
struct tagAV_IN_StartTalk {
    uint32_t dwSize; // 224
    int nTalkParam1;
    char szProtocol[64];
    char szTransport[64];
    uint8_t byReserved[48];
    int nTalkParam2;
    fTalkData cbTalkData;
    void* pUser;
    int nTalkParam3;
    long long nTalkParam4;
};
struct tagAV_IN_SendTalkData {
    uint32_t dwSize; // 24
    char* pData;
    uint32_t nDataLen;
};
static_assert(sizeof(tagAV_IN_StartTalk) == 224 && offsetof(tagAV_IN_StartTalk, cbTalkData) == 192 &&
                  offsetof(tagAV_IN_StartTalk, nTalkParam3) == 208 && offsetof(tagAV_IN_StartTalk, nTalkParam4) == 216 &&
                  sizeof(tagAV_IN_SendTalkData) == 24,
              "library talk records");

} // namespace AV_DUZADE

namespace AV_DUZADE {

// A firmware upgrade: its file, and the progress it reports.
using fUpgradeStatus = void (*)(long handle, const tagAV_UpgradeProgress* progress, void* user);
struct tagAV_IN_StartUpgrade {
    uint32_t dwSize; // 32
    const char* pszFileName;
    fUpgradeStatus cbUpgrade;
    void* pUser;
};
static_assert(sizeof(tagAV_IN_StartUpgrade) == 32, "library upgrade start");

} // namespace AV_DUZADE

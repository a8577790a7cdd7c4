// Public records of device-state queries that more than one family fills:
// the SDK's own state readers and the bridge to the outside AV library both
// answer them, so they lie here where every family may read them.
#pragma once

#include <cstdint>

// One audio format the device accepts for talk-back.
struct QXDEV_TALKDECODE_INFO {
    int encodeType;
    int nAudioBit;
    uint32_t dwSampleRate;
    int nPacketPeriod;
    char reserved[60];
};
static_assert(sizeof(QXDEV_TALKDECODE_INFO) == 76, "the talk format entry");

struct QXDEV_TALKFORMAT_LIST {
    int nSupportNum;
    QXDEV_TALKDECODE_INFO type[64];
    char reserved[64];
};
static_assert(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "the answer of state type 9");
enum : int { QX_DEVSTATE_TALK_ECTYPE = 9 };

struct tagQX_POWER_INFO {
    uint32_t dwSize;
    // 0 off, 1 on, 2 on with a fault.
    int emState;
    int nReserved;
};
struct tagQX_BATTERY_INFO {
    uint32_t dwSize;
    int nPercent;
    int bCharging;
    int nReserved[2];
};
struct tagQX_POWER_STATUS {
    uint32_t dwSize;
    int bEnable;
    int nCount;
    tagQX_POWER_INFO stuPowers[16];
    int nBatteryNum;
    tagQX_BATTERY_INFO stuBatteries[16];
};
static_assert(sizeof(tagQX_POWER_STATUS) == 528, "the answer of state type 338");

struct tagNET_GET_REDUNDANCE_POWER_INFO {
    uint32_t dwSize;
    int nPowerNum;
    int emPowerState[16]; // 1 "On", 2 "Off", 3 "OnFault", 0 anything else
};
static_assert(sizeof(tagNET_GET_REDUNDANCE_POWER_INFO) == 72, "the answer of state type 5498");

// The states of an alarm host's sub-systems (state type 5477).
struct tagNET_ALARM_SUBSYSTEM_STATE {
    uint32_t dwSize;
    int nStateNum;      // out
    int emStates[256];  // out, the first nStateNum used
};
static_assert(sizeof(tagNET_ALARM_SUBSYSTEM_STATE) == 1032, "the answer of state type 5477");

// An alarm host's fault state (state type 5478): the value asked with, and
// five lists of what the device reports.
struct tagNET_IN_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nValue; // passed to the device as given
};
struct tagNET_OUT_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nState;
    int nListNum1;
    int anList1[4];
    int nListNum2;
    int anList2[256];
    int nListNum3;
    int anList3[256];
    int nListNum4;
    int anList4[128];
    int nListNum5;
    int anList5[128];
};
struct tagNET_ALARM_FAULT_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_ALARM_FAULT_STATE stuIn;
    tagNET_OUT_ALARM_FAULT_STATE stuOut;
};
static_assert(sizeof(tagNET_IN_ALARM_FAULT_STATE) == 8, "fault state input");
static_assert(sizeof(tagNET_OUT_ALARM_FAULT_STATE) == 3116, "fault state output");
static_assert(sizeof(tagNET_ALARM_FAULT_STATE_INFO) == 3128, "the answer of state type 5478");

// The defence states of the channels asked for (state type 5479).
struct tagNET_IN_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nChannelNum;
    int anChannels[128];
};
struct tagNET_OUT_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nStateNum;
    int emStates[128];
};
struct tagNET_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_DEFENCE_STATE_INFO stuIn;
    tagNET_OUT_DEFENCE_STATE_INFO stuOut;
};
static_assert(sizeof(tagNET_IN_DEFENCE_STATE_INFO) == 520, "defence state input");
static_assert(sizeof(tagNET_DEFENCE_STATE_INFO) == 1044, "the answer of state type 5479");

// A lock's firmware version (state type 5491): the lock asked for, then its
// version text and what follows it in the device's answer.
struct tagNET_ACCESS_LOCK_VER {
    uint32_t dwSize;
    int nChannel;                 // in
    char byInReserved[128];
    char szVersion[32];           // out
    unsigned char byVersionDetail[16];
    int anVersionValues[2];
    char byOutReserved[512];
};
static_assert(sizeof(tagNET_ACCESS_LOCK_VER) == 704, "the answer of state type 5491");

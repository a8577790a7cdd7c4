// Public records of the device-state queries the legacy module answers itself.
#pragma once

#include <cstdint>

#include "rpc/ChannelCounts.h"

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

struct tagNET_MULTIPLAYBACK_SPLIT_CAP {
    uint32_t dwSize;
    int nSliptMode[32];
    int nModeNumber;
};

// State types answered here.
enum : int {
    QX_DEVSTATE_TALK_ECTYPE = 9,
    QX_DEVSTATE_PICINPIC_CHN = 70,
    QX_DEVSTATE_DEV_CHN_COUNT = 82,
    QX_DEVSTATE_MULTIPLAYBACK_SPLIT_CAP = 90,
};

// A point-of-sale source of a recorder ("POS" "add" and "modify"): where its
// text stream comes from, how it is cut into transactions, and what each
// transaction sets off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/QxTimeSection.h"

struct tagNET_POS_PTZ_LINK {
    int emType; // 0 "None" .. 6 "QuickFocus"
    int nValue[4];
};

struct tagNET_POS_MONITOR_TOUR {
    int bEnable;
    int nChannels[256];
    int nChannelCount;
    char byReserved[32];
};

// Channel masks: bit b of word w stands for channel 32 * w + b.
struct tagNET_POS_EVENT_LINK {
    uint32_t dwReserved;
    tagQX_TSECT stuTimeSection[8][6];
    int bRecordEnable;
    int bRecordCloudEnable;
    uint32_t dwRecordMask[16];
    int nRecordLatch;
    int bAlarmOutEnable;
    uint32_t dwAlarmOutMask[16];
    int nAlarmOutLatch;
    uint32_t nPtzLinkNum;
    tagNET_POS_PTZ_LINK stuPtzLink[256];
    int bPtzLinkEnable;
    int nPtzLinkDelay;
    int bSnapshotEnable;
    int bSnapshotCloudEnable;
    uint32_t dwSnapshotMask[16];
    int nSnapshotPeriod;
    int nSnapshotTimes;
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    uint32_t dwVoiceMask[16];
    char szAudioFileName[260];
    int nPlayTimes;
    int nDejitter;
    int bLogEnable;
    uint32_t nMonitorTourNum;
    tagNET_POS_MONITOR_TOUR stuMonitorTour[32];
};
static_assert(sizeof(tagNET_POS_EVENT_LINK) == 41116, "the event link's layout");
static_assert(offsetof(tagNET_POS_EVENT_LINK, bRecordEnable) == 1348 &&
                  offsetof(tagNET_POS_EVENT_LINK, stuPtzLink) == 1500 &&
                  offsetof(tagNET_POS_EVENT_LINK, dwVoiceMask) == 6728 &&
                  offsetof(tagNET_POS_EVENT_LINK, stuMonitorTour) == 7068,
              "the event link's offsets");

struct tagNET_IN_POS_ADD {
    uint32_t dwSize;
    int bEnable;
    uint32_t nPosID;
    char szName[64];
    int emConnectType; // 1 network, 2 RS-232, 3 RS-485
    char szSrcIP[40];
    int nSrcPort;
    char szDstIP[40];
    int nDstPort;
    int nCommChannel;
    int nAddress;
    // The serial attribute as the device's array orders it: [1], [3], [2], [0].
    unsigned char byAttribute1;
    unsigned char byStopBit; // 1 "1.5", 2 "2"
    unsigned char byParity;  // 1 "Odd" .. 4 "Space"
    unsigned char byAttribute0;
    int emProtocol; // 1 "NONE", 2 "POS"
    char szStartStr[32];
    int bAnyCharater;
    char szEndStr[32];
    char szLineDelimiter[32];
    int nMoreLine;
    char szIgnoreStr[32];
    int bCaseSensitive;
    char byReserved1[1024];
    int nTimeOut;
    int nLinkChannel[32];
    int nLinkChannelNum;
    int nPlayBackTime;
    int bPreviewBlend;
    char byReserved2[1020];
    tagNET_POS_EVENT_LINK stuEventLink;
};
static_assert(sizeof(tagNET_IN_POS_ADD) == 43628, "the add request's layout");
static_assert(offsetof(tagNET_IN_POS_ADD, byAttribute1) == 176 && offsetof(tagNET_IN_POS_ADD, emProtocol) == 180 &&
                  offsetof(tagNET_IN_POS_ADD, bCaseSensitive) == 320 && offsetof(tagNET_IN_POS_ADD, nTimeOut) == 1348 &&
                  offsetof(tagNET_IN_POS_ADD, bPreviewBlend) == 1488 &&
                  offsetof(tagNET_IN_POS_ADD, stuEventLink) == 2512,
              "the add request's offsets");

// "pos" and "EventLink"; always true.
bool serialize(const tagNET_IN_POS_ADD& in, DuzADE::Json::Value& params);
bool PacketEventLink(const tagNET_POS_EVENT_LINK& link, DuzADE::Json::Value& value);

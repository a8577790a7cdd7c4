// A point-of-sale terminal of a recorder as the SDK's records hold it: where
// its text stream comes from and how it is cut into transactions, and the
// actions a transaction sets off. The POS query reads them and the add and
// modify requests write them.
#pragma once

#include <cstdint>

#include "rpc/QxTimeSection.h"
#include "devicesdk/PosRecordsSdk.h"

static_assert(sizeof(tagNET_POS_INFO) == 2508, "one POS entry");

// Channel masks: bit c of word c / 32 for channel c (0..511).
struct tagNET_POS_EVENT_LINK {
    uint32_t dwSize;
    tagQX_TSECT stuTimeSection[8][6];
    int bRecordEnable;
    int bRecordCloudEnable;
    uint32_t dwRecordChannels[16];
    int nRecordLatch;
    int bAlarmOutEnable;
    uint32_t dwAlarmOutChannels[16];
    int nAlarmOutLatch;
    int nPtzLinkNum;
    tagNET_POS_PTZ_LINK stuPtzLinks[256];
    int bPtzLinkEnable;
    int nPtzLinkDelay;
    int bSnapshotEnable;
    int bSnapshotCloudEnable;
    uint32_t dwSnapshotChannels[16];
    int nSnapshotPeriod;
    int nSnapshotTimes;
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    uint32_t dwVoiceChannels[16];
    char szAudioFileName[260];
    int nPlayTimes;
    int nDejitter;
    int bLogEnable;
    int nMonitorTourNum;
    tagNET_POS_MONITOR_TOUR stuMonitorTours[32];
};
static_assert(sizeof(tagNET_POS_EVENT_LINK) == 41116, "one event link");

/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_POSOWNRECORDSSDK_H
#define STROVIN_DEVICESDK_POSOWNRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PosRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* Channel masks: bit c of word c / 32 for channel c (0..511). */
typedef struct tagNET_POS_EVENT_LINK {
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
} tagNET_POS_EVENT_LINK;

#endif /* STROVIN_DEVICESDK_POSOWNRECORDSSDK_H */

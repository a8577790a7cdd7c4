/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H
#define STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct tagAV_CFG_PtzLink {
    int nStructSize;
    int emType; /* 0 none, 1 preset, 2 tour, 3 pattern */
    int nParam1;
    int nParam2;
    int nParam3;
    int nParam4;
} tagAV_CFG_PtzLink;

typedef struct tagAV_CFG_EventTitle {
    int nStructSize;
    char szText[64];
    tagAV_CFG_Point stuPoint;
    tagAV_CFG_Size stuSize;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
} tagAV_CFG_EventTitle;

typedef struct tagAV_CFG_TourLink {
    int nStructSize;
    int bEnable;
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nChannels[1024];
    int nChannelCount;
} tagAV_CFG_TourLink;

typedef struct tagAV_CFG_EventHandler {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSect[7][6];
    int bRecordEnable;
    int bRecordChannels[1024];
    int abRecordLatch;
    int nRecordLatch;
    int bAlarmOutEnable;
    int bAlarmOutChannels[1024];
    int abAlarmOutLatch;
    int nAlarmOutLatch;
    int bExAlarmOutEnable;
    int bExAlarmOutChannels[1024];
    int bPtzLinkEnable;
    int nPtzLinkNum;
    tagAV_CFG_PtzLink stuPtzLink[1024];
    int bSnapshotEnable;
    int bSnapshotChannels[1024];
    int abSnapshotPeriod;
    int nSnapshotPeriod;
    int nSnapshotReserved[2];
    int bSnapshotTitleEnable;
    int nSnapTitleNum;
    tagAV_CFG_EventTitle stuSnapTitles[32];
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    int abDejitter;
    int nDejitter;
    int bLogEnable;
    int abDelay;
    int nDelay;
    int bVideoTitleEnable;
    int nVideoTitleNum;
    tagAV_CFG_EventTitle stuVideoTitles[32];
    int bMMSEnable;
    int nTourNum;
    tagAV_CFG_TourLink stuTour[128];
    int nDBKeysNum;
    char szDBKeys[64][32];
    int nDBReserved;
    char szJpegSummary[1024];
} tagAV_CFG_EventHandler;

#endif /* STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H */

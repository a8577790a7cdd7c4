/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SPLITPLAYERSRECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITPLAYERSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitPlayersSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_IN_PLAYER_OPEN {
    uint32_t dwSize;
    long lPlayer;
    const char* pszDevice;
    tagNET_PLAYER_OPEN_CONDITION stuCondition;
    int bRemoteDevice;
    tagQX_REMOTE_DEVICE stuRemoteDevice;
} tagNET_IN_PLAYER_OPEN;

typedef struct tagNET_PLAYLIST_TIMESECTION {
    uint32_t dwSize;
    int nEvent;
    tagQX_TSECT* pstuTimeSections;
    int nMaxCount;
    int nRetCount;
} tagNET_PLAYLIST_TIMESECTION;

typedef struct tagNET_OUT_PLAYER_GET_PLAYLIST_TS {
    uint32_t dwSize;
    int nCount;
    tagNET_PLAYLIST_TIMESECTION stuTimeSections[256];
} tagNET_OUT_PLAYER_GET_PLAYLIST_TS;

#endif /* STROVIN_DEVICESDK_SPLITPLAYERSRECORDSSDK_H */

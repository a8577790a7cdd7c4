/* Records that the exports of the live view and playback family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_MEDIAFILEFINDSDK_H
#define STROVIN_DEVICESDK_MEDIAFILEFINDSDK_H

#include "devicesdk/SdkBase.h"

typedef struct NET_RECORD_CARD_INFO {
    uint32_t dwSize;
    int emType; /* 0 card, 1 field list */
    char szCardNo[256];
    int emTradeType;
    char szAmount[64];
    int nError;
    int nFieldCount;
    char szFields[16][256];
    char szChangeAllowance[32];
} NET_RECORD_CARD_INFO;

typedef struct NET_IN_MEDIA_QUERY_FILE {
    uint32_t dwSize;
    const char* szDirs; /* ";"-separated, null for all */
    int nMediaType;     /* 1 pictures, 2 videos */
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nEventList[256];
    int nEventCount;
    uint8_t byVideoStream;
    uint8_t byReserved[3];
    int emFlagList[128];
    int nFlagCount;
    NET_RECORD_CARD_INFO stuCardInfo;
    int nUserCount;
    char szUserName[4][128];
    int emResultOrder; /* 0 device order, 1 ascending, 2 descending */
} NET_IN_MEDIA_QUERY_FILE;

#endif /* STROVIN_DEVICESDK_MEDIAFILEFINDSDK_H */

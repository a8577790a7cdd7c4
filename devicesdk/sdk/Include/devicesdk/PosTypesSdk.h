/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_POSTYPESSDK_H
#define STROVIN_DEVICESDK_POSTYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PosOwnRecordsSdk.h"
#include "devicesdk/PosRecordsSdk.h"

typedef struct tagNET_POS_ALL_INFO {
    uint32_t dwSize;
    int nCapacity;  /* in: the entries and event links wanted */
    int nRetPosNum; /* out */
    tagNET_POS_INFO stuPosInfo[256];
    /* The caller's event links, one after another at the current record's size. */
    tagNET_POS_EVENT_LINK* pstuEventLinks;
} tagNET_POS_ALL_INFO;

#endif /* STROVIN_DEVICESDK_POSTYPESSDK_H */

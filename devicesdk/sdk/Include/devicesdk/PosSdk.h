/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_POSSDK_H
#define STROVIN_DEVICESDK_POSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PosOwnRecordsSdk.h"
#include "devicesdk/PosRecordsSdk.h"

typedef struct tagNET_IN_POS_ADD {
    uint32_t dwSize;
    tagNET_POS_INFO stuPosInfo;
    tagNET_POS_EVENT_LINK stuEventLink;
} tagNET_IN_POS_ADD;

#endif /* STROVIN_DEVICESDK_POSSDK_H */

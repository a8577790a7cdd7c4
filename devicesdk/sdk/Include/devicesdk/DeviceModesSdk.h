/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEMODESSDK_H
#define STROVIN_DEVICESDK_DEVICEMODESSDK_H

#include "devicesdk/SdkBase.h"

/* The size-versioned talk transfer parameter; its converted form is 8 bytes. */
typedef struct tagNET_TALK_TRANSFER_PARAM {
    uint32_t dwSize;
    int32_t bTransfer;
} tagNET_TALK_TRANSFER_PARAM;

#endif /* STROVIN_DEVICESDK_DEVICEMODESSDK_H */

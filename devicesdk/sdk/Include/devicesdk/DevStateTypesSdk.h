/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVSTATETYPESSDK_H
#define STROVIN_DEVICESDK_DEVSTATETYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_MULTIPLAYBACK_SPLIT_CAP {
    uint32_t dwSize;
    int nSliptMode[32];
    int nModeNumber;
} tagNET_MULTIPLAYBACK_SPLIT_CAP;

#endif /* STROVIN_DEVICESDK_DEVSTATETYPESSDK_H */

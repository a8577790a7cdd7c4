/* Records of the configuration request family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_REMOTEDEVICERECORDSSDK_H
#define STROVIN_DEVICESDK_REMOTEDEVICERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQX_COMPOSITE_CHANNEL {
    uint32_t dwSize; /* 200 */
    char szMonitorWallName[64];
    char szCompositeID[128];
    int nVirtualChannel;
} tagQX_COMPOSITE_CHANNEL;

#endif /* STROVIN_DEVICESDK_REMOTEDEVICERECORDSSDK_H */

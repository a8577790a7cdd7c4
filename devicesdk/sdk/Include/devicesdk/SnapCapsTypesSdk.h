/* Records that the exports of the extended configuration family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SNAPCAPSTYPESSDK_H
#define STROVIN_DEVICESDK_SNAPCAPSTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_SNAP_CFG_CAPS {
    int nChannelId;
} tagNET_IN_SNAP_CFG_CAPS;

typedef struct tagNET_OUT_SNAP_CFG_CAPS {
    int nResolutionTypeNum;
    uint32_t stuResolutionTypes[64];
    int nFramesPerSecNum;
    int nFramesPerSecList[128];
    int nQualityNum;
    int nQualityList[32];
    uint32_t dwModeMask;
    uint32_t dwFormatMask;
} tagNET_OUT_SNAP_CFG_CAPS;

#endif /* STROVIN_DEVICESDK_SNAPCAPSTYPESSDK_H */

/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SNIFFERREQUESTSSDK_H
#define STROVIN_DEVICESDK_SNIFFERREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_SET_MEDIAKIND {
    uint32_t dwSize;
    int emKind;
    int nChannelNum;
    int nChannels[256];
} tagNET_CTRL_SET_MEDIAKIND;

typedef struct tagNET_OUT_SET_MEDIAKIND {
    uint32_t dwSize;
} tagNET_OUT_SET_MEDIAKIND;

#endif /* STROVIN_DEVICESDK_SNIFFERREQUESTSSDK_H */

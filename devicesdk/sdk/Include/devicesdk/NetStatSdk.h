/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_NETSTATSDK_H
#define STROVIN_DEVICESDK_NETSTATSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_NETAPP_NET_STAT {
    uint32_t dwSize; /* 68 */
    char szNetName[64];
} tagNET_IN_NETAPP_NET_STAT;

typedef struct tagNET_OUT_NETAPP_LINK_STATUS {
    uint32_t dwSize; /* 12 */
    int bWorking;
    int bIPConflict;
} tagNET_OUT_NETAPP_LINK_STATUS;

#endif /* STROVIN_DEVICESDK_NETSTATSDK_H */

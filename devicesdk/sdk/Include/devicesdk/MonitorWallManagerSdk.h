/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_MONITORWALLMANAGERSDK_H
#define STROVIN_DEVICESDK_MONITORWALLMANAGERSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_MONITORWALL_REMOVE {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_REMOVE;

typedef struct tagNET_OUT_MONITORWALL_SET_ENABLE {
    uint32_t dwSize;
} tagNET_OUT_MONITORWALL_SET_ENABLE;

#endif /* STROVIN_DEVICESDK_MONITORWALLMANAGERSDK_H */

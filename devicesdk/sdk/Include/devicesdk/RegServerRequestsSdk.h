/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_REGSERVERREQUESTSSDK_H
#define STROVIN_DEVICESDK_REGSERVERREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_REGDEV_NET_INFO {
    uint32_t dwSize;
    char szRegID[48];
} tagNET_IN_REGDEV_NET_INFO;

typedef struct tagNET_OUT_REGDEV_NET_INFO {
    uint32_t dwSize;
    /* 1 cellular, 0 not, -1 the device did not say. */
    int nCellular;
} tagNET_OUT_REGDEV_NET_INFO;

#endif /* STROVIN_DEVICESDK_REGSERVERREQUESTSSDK_H */

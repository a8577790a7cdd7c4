/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSSDK_H
#define STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GET_DEVICE_INFO {
    uint32_t dwSize;
    /* The device's id on the recorder; may be empty. */
    char szDevice[128];
    char szIP[32];
    int nPort;
    char szUserName[128];
    char szPassword[128];
    char szManufacturer[128];
} tagNET_IN_GET_DEVICE_INFO;

typedef struct tagNET_DEV_RTSPURL_LIST {
    uint32_t dwSize;
    int nChannel;
    /* At most 8. */
    int nUrlNum;
    char szURLs[8][128];
} tagNET_DEV_RTSPURL_LIST;

#endif /* STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSSDK_H */

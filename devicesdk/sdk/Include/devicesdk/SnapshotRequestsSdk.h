/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SNAPSHOTREQUESTSSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

/* The picture to acknowledge and the subscription it came on. */
typedef struct QX_ACK_PICID {
    uint32_t nPicID[2];
    char szClientID[64];
    char szClientIP[32];
} QX_ACK_PICID;

#endif /* STROVIN_DEVICESDK_SNAPSHOTREQUESTSSDK_H */

/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_MANAGERSDK_H
#define STROVIN_DEVICESDK_MANAGERSDK_H

#include "devicesdk/SdkBase.h"

/* The acknowledgement of one replayed event. */
typedef struct _tagNET_EVENTRESTORE_ACK {
    char szUUID[36];
    int nACK;
} _tagNET_EVENTRESTORE_ACK;

#endif /* STROVIN_DEVICESDK_MANAGERSDK_H */

/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_EVENTMANAGERREQUESTSSDK_H
#define STROVIN_DEVICESDK_EVENTMANAGERREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_ALARM_ACK {
    uint32_t dwSize;
    uint32_t nEventID;
} tagNET_CTRL_ALARM_ACK;

#endif /* STROVIN_DEVICESDK_EVENTMANAGERREQUESTSSDK_H */

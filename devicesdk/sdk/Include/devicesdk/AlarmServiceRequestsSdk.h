/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMSERVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_ALARMSERVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_ALARMBELL {
    uint32_t dwSize;
    int nChannelID;
} tagNET_CTRL_ALARMBELL;

#endif /* STROVIN_DEVICESDK_ALARMSERVICEREQUESTSSDK_H */

/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ANALOGALARMREQUESTSSDK_H
#define STROVIN_DEVICESDK_ANALOGALARMREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_SENSOR_LIST {
    uint32_t dwSize;
    int nSupportSensorNum;
    char szSensorList[128][64];
} tagNET_SENSOR_LIST;

#endif /* STROVIN_DEVICESDK_ANALOGALARMREQUESTSSDK_H */

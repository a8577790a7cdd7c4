/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H
#define STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagTimeScheduleInfo {
    int bEnable;
    tagCFG_TIME_SECTION stTimeSection[7][6];
} tagTimeScheduleInfo;

#endif /* STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H */

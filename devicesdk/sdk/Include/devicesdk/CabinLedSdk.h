/* Records of the configuration "CabinLedTimeSchedule", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CABINLEDSDK_H
#define STROVIN_DEVICESDK_CABINLEDSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_CABINLED_TIME_SCHEDULE {
    int bEnable;
} tagCFG_CABINLED_TIME_SCHEDULE;

#endif /* STROVIN_DEVICESDK_CABINLEDSDK_H */

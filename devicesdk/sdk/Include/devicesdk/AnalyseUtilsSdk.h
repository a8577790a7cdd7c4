/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSEUTILSSDK_H
#define STROVIN_DEVICESDK_ANALYSEUTILSSDK_H

#include "devicesdk/SdkBase.h"

/* One over-speed band; a traffic configuration holds five. */
typedef struct tagOVERSPEED_INFO {
    int nSpeedingPercentage[2];
    char szCode[16];
    char szDescription[64];
} tagOVERSPEED_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSEUTILSSDK_H */

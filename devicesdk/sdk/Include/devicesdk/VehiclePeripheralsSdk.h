/* Records of the configuration "AutoStartupDelay", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H
#define STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_AUTOSTARTUPDELAY_INFO {
    int bEnable;
    int nDelay;
} CFG_AUTOSTARTUPDELAY_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H */

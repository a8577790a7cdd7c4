/* Records of the configuration "General", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVGENERALSDK_H
#define STROVIN_DEVICESDK_DEVGENERALSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_DEV_GENERAL_INFO {
    int nLocalNo;
    char szMachineName[256];
    char szMachineAddress[256];
    char szMachineGroup[256];
    char szMachineID[64];
    int nLockLoginTimes;
    int nLoginFailLockTime;
    int bLockLoginEnable;
    char byReserved[948];
} CFG_DEV_GENERAL_INFO;

#endif /* STROVIN_DEVICESDK_DEVGENERALSDK_H */

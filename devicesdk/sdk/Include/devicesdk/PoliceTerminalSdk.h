/* Records of the configuration "PoliceMap", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_POLICETERMINALSDK_H
#define STROVIN_DEVICESDK_POLICETERMINALSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_POLICEID_MAP_INFO {
    char szPoliceID[64][32];
    int nIDCount;
} tagCFG_POLICEID_MAP_INFO;

#endif /* STROVIN_DEVICESDK_POLICETERMINALSDK_H */

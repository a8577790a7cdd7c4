/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_REQNETINTERFACESSDK_H
#define STROVIN_DEVICESDK_REQNETINTERFACESSDK_H

#include "devicesdk/SdkBase.h"

/* Versioned by its size field; callers pass arrays stepped by their record's size. */
typedef struct tagQXDEV_NETINTERFACE_INFO {
    uint32_t dwSize;
    int bValid;
    int bVirtual;
    int nSpeed;
    int nDHCPState; /* 0 "Disable", 1 "Working", 2 "Success", -1 anything else */
    char szName[260];
    char szType[260];
    char szMAC[40];
    char szSSID[36];
    char szConnStatus[260];
    int nSupportedModeNum;
    char szSupportedModes[64][64];
} tagQXDEV_NETINTERFACE_INFO;

#endif /* STROVIN_DEVICESDK_REQNETINTERFACESSDK_H */

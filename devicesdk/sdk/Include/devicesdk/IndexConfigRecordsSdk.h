/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_VSP_CHINA_TOWER {
    uint32_t dwSize;
    int bEnable;
    char szServerIP[32];
    uint32_t nServerPort;
    uint32_t nLoginInterval;
} tagNET_VSP_CHINA_TOWER;

#endif /* STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H */

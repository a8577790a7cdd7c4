/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_BURNERRECORDSSDK_H
#define STROVIN_DEVICESDK_BURNERRECORDSSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Whether a burner's tray is ejected (state type 75). */
typedef struct tagNET_DEVSTATE_BURNERDOOR {
    uint32_t dwSize;
    const char* szBurnerName;
    bool bEjected;
} tagNET_DEVSTATE_BURNERDOOR;

/* A burner's data check (state type 76). */
typedef struct tagNET_DEVSTATE_DATA_CHECK {
    uint32_t dwSize;
    const char* szBurnerName;
    char szState[128];
    int32_t nPercent;
} tagNET_DEVSTATE_DATA_CHECK;

#endif /* STROVIN_DEVICESDK_BURNERRECORDSSDK_H */

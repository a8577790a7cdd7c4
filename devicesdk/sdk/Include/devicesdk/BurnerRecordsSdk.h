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

/* One disc burner of the burner list (state type 11). */
typedef struct QX_BURNING_DEV_ENTRY {
    int32_t emType;          /* 0 "QXFS", 1 "DISK", 2 "CDRW" */
    int32_t emBus;           /* 0 "USB", 1 "1394", 2 "IDE", 3 "SATA", 4 "ESATA" */
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    char szName[32];
    int32_t emTray;          /* 0 "", 1 "Ready", 2 "Open", 3 "NoDisk", 4 "NotReady" */
    int32_t emOperate;       /* 0 "", 1 "Write", 2 "Read", 3 "Idle" */
} QX_BURNING_DEV_ENTRY;

typedef struct QX_BURNING_DEVINFO {
    int32_t nDevNum; /* at most 32 */
    QX_BURNING_DEV_ENTRY stuDevices[32];
} QX_BURNING_DEVINFO;

#endif /* STROVIN_DEVICESDK_BURNERRECORDSSDK_H */

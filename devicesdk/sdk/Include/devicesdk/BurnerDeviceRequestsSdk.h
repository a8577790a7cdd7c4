/* Records of the storage family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_BURNERDEVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_BURNERDEVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

/* A burner-door control (tray closed, ejected, or safely ejected through the
 * burner manager). */
typedef struct tagNET_CTRL_BURNERDOOR {
    uint32_t dwSize;
    const char* szBurnerName;
    int bResult;    /* out: the control request succeeded */
    int bSafeEject; /* eject through "BurnerManager.safeEject" */
} tagNET_CTRL_BURNERDOOR;

#endif /* STROVIN_DEVICESDK_BURNERDEVICEREQUESTSSDK_H */

/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYALARMSCHEDULESDK_H
#define STROVIN_DEVICESDK_LEGACYALARMSCHEDULESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"

typedef struct QX_NETBROKEN_ALARM_CFG {
    uint8_t byEnable;
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_NETBROKEN_ALARM_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYALARMSCHEDULESDK_H */

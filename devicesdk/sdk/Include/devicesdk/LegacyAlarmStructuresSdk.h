/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"

typedef struct QX_NETBROKEN_ALARM_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved[3];
    QX_MSG_HANDLE_EX stHandle;
} QX_NETBROKEN_ALARM_CFG_EX;

#endif /* STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESSDK_H */

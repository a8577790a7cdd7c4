/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICESTATUSREQUESTSSDK_H
#define STROVIN_DEVICESDK_DEVICESTATUSREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_SYSTEM_RTC_INFO {
    uint32_t dwSize;
    int bHasRTC;
} tagNET_SYSTEM_RTC_INFO;

#endif /* STROVIN_DEVICESDK_DEVICESTATUSREQUESTSSDK_H */

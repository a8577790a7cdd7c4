/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMHOSTREQUESTSSDK_H
#define STROVIN_DEVICESDK_ALARMHOSTREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ALARM_IN_CHANNEL {
    uint32_t dwSize;
    int bValid; /* 1 for an entry that was not null */
    int nChannel;
    char szDeviceID[128];
    char szName[128];
} tagNET_ALARM_IN_CHANNEL;

#endif /* STROVIN_DEVICESDK_ALARMHOSTREQUESTSSDK_H */

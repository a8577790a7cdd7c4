/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMCHANNELCOUNTSDK_H
#define STROVIN_DEVICESDK_ALARMCHANNELCOUNTSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ALARM_CHANNEL_COUNT {
    uint32_t dwSize;
    int nLocalAlarmIn;
    int nLocalAlarmOut;
    int nRemoteAlarmIn;
    int nRemoteAlarmOut;
} tagNET_ALARM_CHANNEL_COUNT;

#endif /* STROVIN_DEVICESDK_ALARMCHANNELCOUNTSDK_H */

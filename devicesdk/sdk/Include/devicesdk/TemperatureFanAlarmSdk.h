/* Records of the configuration codec family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_TEMPERATUREFANALARMSDK_H
#define STROVIN_DEVICESDK_TEMPERATUREFANALARMSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AVEventHandlerSdk.h"

typedef struct tagAV_CFG_TemperatureAlarm {
    int nStructSize;
    int bEnable;
    char szName[128];
    float fNormalTempMin;
    float fNormalTempMax;
    tagAV_CFG_EventHandler stuEventHandler;
} tagAV_CFG_TemperatureAlarm;

typedef struct tagAV_CFG_FanSpeedAlarm {
    int nStructSize;
    int bEnable;
    char szName[128];
    uint32_t nNormalSpeedMin;
    uint32_t nNormalSpeedMax;
    tagAV_CFG_EventHandler stuEventHandler;
} tagAV_CFG_FanSpeedAlarm;

#endif /* STROVIN_DEVICESDK_TEMPERATUREFANALARMSDK_H */

/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSEGLOBALINFOSDK_H
#define STROVIN_DEVICESDK_ANALYSEGLOBALINFOSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"

/* Day and night of one time period, with the switch mode (1 "ByColor",
 * 2 "ByBrightness", 3 "ByPos") and the camera's position. */
typedef struct tagCFG_TIME_PERIOD_INFO {
    tagCFG_TIME stuDayTimeBegin;
    tagCFG_TIME stuDayTimeEnd;
    tagCFG_TIME stuNightTimeBegin;
    tagCFG_TIME stuNightTimeEnd;
    int emSwitchMode;
    int nLongitude;
    int nLatitude;
} tagCFG_TIME_PERIOD_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSEGLOBALINFOSDK_H */

/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H
#define STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H

#include "devicesdk/SdkBase.h"

/* One tyre of 0x2180. */
typedef struct tagNET_TYRE_INFO {
    int nReserved;
    int nSensorIDCount;
    int nSensorIDs[20];
    unsigned int nTyreNum;
    unsigned int nTyrePlace;
    int emAlarmState; /* "Normal" 1 .. "HighTempLowPressure" 6, "None" 0, other 7 */
    int nTemp;
    int nTempLimit;
    float fPressure;
    float fUpperLimit;
    float fLowerLimit;
    float fVoltage;
} tagNET_TYRE_INFO;

#endif /* STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H */

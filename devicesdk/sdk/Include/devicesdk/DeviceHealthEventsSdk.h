/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H
#define STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H

#include "devicesdk/SdkBase.h"

/* "CommPortInfo"."UPSInfo" of 0x2177. */
typedef struct tagNET_UPS_INFO {
    int dwSize;
    float fInputVoltage;
    float fInputAbnormalVoltage;
    float fOutputVoltage;
    float fOutputCurrent;
    float fInputFrequency;
    float fVoltage;
    float fTemperature;
    uint8_t byStatus[8]; /* the "Status" digits, the first in the last byte */
    uint8_t byReserved[64];
    char szVersion[64];
} tagNET_UPS_INFO;

#endif /* STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H */

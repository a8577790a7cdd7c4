/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SMARTSWITCHSDK_H
#define STROVIN_DEVICESDK_SMARTSWITCHSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_SMART_SWITCH_INFO {
    uint32_t dwSize;
    char szSN[32];
} tagNET_IN_SMART_SWITCH_INFO;

typedef struct tagNET_OUT_SMART_SWITCH_INFO {
    uint32_t dwSize;
    int bOnOrOff;
    double dPower;
    double dEQTotal;
    double dEQToday;
    double adEQMonth[31];
} tagNET_OUT_SMART_SWITCH_INFO;

typedef struct tagNET_IN_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
    char szSN[32];
    int bOn;
    int nDelay;
} tagNET_IN_CONTROL_SMART_SWITCH;

/* The control's reply carries nothing. */
typedef struct tagNET_OUT_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
} tagNET_OUT_CONTROL_SMART_SWITCH;

#endif /* STROVIN_DEVICESDK_SMARTSWITCHSDK_H */

/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_DEVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS_IN {
    uint32_t dwSize; /* 76 */
    int nType;
    char szSSID[36];
    char szApPin[16];
    char szWLanPin[16];
} tagQXCTRL_CONNECT_WIFI_BYWPS_IN;

typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS_OUT {
    uint32_t dwSize; /* 20 */
    char szWLanPin[16];
} tagQXCTRL_CONNECT_WIFI_BYWPS_OUT;

/* An older caller's `stuOut` follows its own, shorter `stuIn`. */
typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS {
    uint32_t dwSize; /* 100 */
    tagQXCTRL_CONNECT_WIFI_BYWPS_IN stuIn;
    tagQXCTRL_CONNECT_WIFI_BYWPS_OUT stuOut;
} tagQXCTRL_CONNECT_WIFI_BYWPS;

#endif /* STROVIN_DEVICESDK_DEVICEREQUESTSSDK_H */

/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_POSITIONSDK_H
#define STROVIN_DEVICESDK_POSITIONSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_DEV_GPS_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_DEV_GPS_INFO;

typedef struct tagNET_OUT_DEV_GPS_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    double dLongitude; /* millionths of a degree */
    double dLatitude;
    double dAltitude;
    double dSpeed;
    double dBearing;
    int emAntennasStatus;    /* 0 false, 1 true, 2 not reported */
    int emPositioningResult; /* 0 false, 1 true, 2 not reported */
    int nSatelliteCount;
    int emWorkStatus; /* device word 0-3 as 1-4, 6 as 5, anything else 0 */
    int nAlarmCount;
    int anAlarmType[128];
    float fHDOP;
} tagNET_OUT_DEV_GPS_INFO;

#endif /* STROVIN_DEVICESDK_POSITIONSDK_H */

/* Records of the configuration "FetchMoneyOverTime", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_LOCALALARMCONFIGSDK_H
#define STROVIN_DEVICESDK_LOCALALARMCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_FETCHMONEYOVERTIME_INFO {
    int nTimeLimit;
} CFG_FETCHMONEYOVERTIME_INFO;

typedef struct CFG_MOTIONDETECT_WINDOW {
    int nThreshold;
    int nSensitive;
    int nWindow[4];
} CFG_MOTIONDETECT_WINDOW;

typedef struct CFG_MOTIONDETECT_REGION {
    int nRegionID;
    char szRegionName[64];
    int nThreshold;
    int nSenseLevel;
    int nMotionRow;
    int nMotionCol;
    uint8_t byRegion[32][32];
} CFG_MOTIONDETECT_REGION;

#endif /* STROVIN_DEVICESDK_LOCALALARMCONFIGSDK_H */

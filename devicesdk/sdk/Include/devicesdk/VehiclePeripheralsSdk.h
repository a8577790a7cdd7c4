/* Records of the configuration "AutoStartupDelay", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H
#define STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_AUTOSTARTUPDELAY_INFO {
    int bEnable;
    int nDelay;
} CFG_AUTOSTARTUPDELAY_INFO;

typedef struct CFG_ECK_CONFIG_INFO {
    int emWorkMode; /* EM_ECK_WORKMODE */
    int emStrobeMode; /* EM_ECK_STROBEMODE */
    int bForceOffline;
    int bLoopSense;
    int emLEDSpeed; /* EM_ECK_LED_SPEED */
    char szLEDCustomData[512];
} CFG_ECK_CONFIG_INFO;

typedef struct CFG_GUIDESCREEN_ARROW_INFO {
    int emDirection; /* tagEM_DIRECTION */
    int emPos; /* tagEM_GUIDESCREEN_POS */
    int emRoll; /* tagEM_GUIDESCREEN_ROLL */
} CFG_GUIDESCREEN_ARROW_INFO;

typedef struct CFG_GUIDESCREEN_INFO {
    char szText[128];
    int nArrowNum;
    CFG_GUIDESCREEN_ARROW_INFO stuArrow[8];
} CFG_GUIDESCREEN_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLEPERIPHERALSSDK_H */

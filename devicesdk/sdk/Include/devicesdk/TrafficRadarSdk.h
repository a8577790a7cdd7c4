/* Records of the configurations "VelkorRadar", "ParkSpaceOutLight", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICRADARSDK_H
#define STROVIN_DEVICESDK_TRAFFICRADARSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_VELKOR_RADAR {
    int nAngle;
    int bLowSpeed;        /* the lower bounds travel only with it */
    int bSpeedForSize;    /* the medium and big car bounds travel only with it */
    int nSmallTriggerLow; /* [0] of the pairs below, [1] the upper value */
    int nSmallTriggerUp;
    int nSmallLimitLow;
    int nSmallLimitUp;
    int nMediumTriggerLow; /* never carried */
    int nMediumTriggerUp;
    int nMediumLimitLow;
    int nMediumLimitUp;
    int nBigTriggerLow; /* never carried */
    int nBigTriggerUp;
    int nBigLimitLow;
    int nBigLimitUp;
    char szName[256];
    int nSensitivity;
    int nDetectMode; /* -1 not given */
} tagCFG_VELKOR_RADAR;

/* Red, yellow, blue, green, purple, white, and two states not carried. */
typedef struct tagCFG_PARK_SPACE_LIGHT_STATE {
    int nState[8];
} tagCFG_PARK_SPACE_LIGHT_STATE;

typedef struct tagCFG_PARK_SPACE_OUT_LIGHT_INFO {
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalFree;
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalFull;
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalOrder;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialFree;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialFull;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialOrder;
} tagCFG_PARK_SPACE_OUT_LIGHT_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICRADARSDK_H */

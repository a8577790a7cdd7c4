/* Records of the configurations "Ptz", "PtzPreset", "IdleMotion",
 * "StandingTime", "PtzTour", "PowerUp", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_PTZCONFIGSDK_H
#define STROVIN_DEVICESDK_PTZCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CommAttrSdk.h"

typedef struct tagCFG_PTZ_INFO {
    unsigned char abNumberInMatrix;
    unsigned char abReserved;
    unsigned char abPtzType;
    int nReserved;
    int bEnable;
    char szProtocolName[128];
    int nAddress;
    tagCFG_COMM_PROP stuCommAttr;
    int nNumberInMatrix;
    int nPtzType;
    int nReserved2;
    int nPort;
    int nHoming[2]; /* the first -1 when the device sends none */
    int emControlMode; /* 0 "RS485", 1 "Coaxial" */
} tagCFG_PTZ_INFO;

typedef struct tagCFG_PTZ_PRESET_INFO {
    int bEnable;
    char szName[64];
    int nPan;  /* tenths of a degree, 0..3600 */
    int nTilt; /* tenths of a degree, -1800..1800 */
    int nZoom; /* 0..128 */
} tagCFG_PTZ_PRESET_INFO;

typedef struct tagCFG_PTZ_PRESET_LIST {
    int nMaxCount;
    int nRetCount;
    tagCFG_PTZ_PRESET_INFO* pstuPresets;
} tagCFG_PTZ_PRESET_LIST;

typedef struct tagCFG_PTZ_TOUR_SINGLE {
    int bEnable;
    char szName[64];
    int nPresetCount;
    int nPresets[64][3];
} tagCFG_PTZ_TOUR_SINGLE;

typedef struct tagCFG_PTZ_TOUR_INFO {
    int nTourCount;
    tagCFG_PTZ_TOUR_SINGLE stuTours[64];
} tagCFG_PTZ_TOUR_INFO;

typedef struct tagCFG_IDLE_MOTION_INFO {
    int bEnable;
    int nTimer;
    int emFunction; /* tagEM_CFG_IDLEMOTION_FUNCTION */
    int nPresetId;
    int nScanId;
    int nTourId;
    int nPatternId;
} tagCFG_IDLE_MOTION_INFO;

typedef struct tagCFG_STANDING_TIME_INFO {
    int bEnable;
    int nUpperLimit;
    int nInterval;
} tagCFG_STANDING_TIME_INFO;

typedef struct tagCFG_PTZ_POWERUP_INFO {
    int bEnable;
    int nFunction; /* -1 automatic, 0 none, 1 scan, 2 preset, 3 pattern, 4 tour */
    int nScanId;
    int nPresetId;
    int nPatternId;
    int nTourId;
} tagCFG_PTZ_POWERUP_INFO;

#endif /* STROVIN_DEVICESDK_PTZCONFIGSDK_H */

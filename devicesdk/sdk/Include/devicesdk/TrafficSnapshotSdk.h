/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICSNAPSHOTSDK_H
#define STROVIN_DEVICESDK_TRAFFICSNAPSHOTSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Pictures taken per violation, members of "BreakingSnapTimes". */
typedef struct tagBREAKINGSNAPTIMES_INFO {
    int nNormal;
    int nRunRedLight;
    int nOverLine;
    int nOverYellowLine;
    int nRetrograde;
    int nUnderSpeed;
    int nOverSpeed;
    int nWrongRunningRoute;
    int nYellowInRoute;
    int nSpecialRetrograde;
    int nTurnLeft;
    int nTurnRight;
    int nCrossLane;
    int nU_Turn;
    int nParking;
    int nWaitingArea;
    int nWrongRoute;
    int nParkingSpaceParking;
    int nParkingSpaceNoParking;
    int nRunYellowLight;
    int nStay;
    int nPedestrainPriority;
    int nVehicleInBusRoute;
    int nBacking;
    int nOverStopLine;
    int nParkingOnYellowBox;
    int nRestrictedPlate;
    int nNoPassing;
    int nWithoutSafeBelt;
    int nDriverSmoking;
    int nDriverCalling;
    int nPedestrianRunRedLight;
    int nPassNotInOrder;
} tagBREAKINGSNAPTIMES_INFO;

/* The speed radar, members of "Radar". */
typedef struct tagRADAR_INFO {
    int nAngle;
    int nAntiJammingValue;
    int nComeInValue;
    int nComeOutValue;
    int nDelayTime;
    uint32_t dwDetectBreaking;
    int nDetectMode;
    int nInstallMode;
    int nLevel;
    int nMultiTargetFilter;
    int nWentEndValue;
    int nWentInValue;
    int nWentOutValue;
} tagRADAR_INFO;

/* One coil of a lane detector. */
typedef struct COILCONFIG_INFO {
    int nDelayFlashID;
    int nFlashSerialNum;
    int nRedDirection;
    int nTriggerMode;
    int nFlashSerialNum2;
    int nFlashSerialNum3;
} COILCONFIG_INFO;

/* One lane detector. The codes (trigger, snap and delay modes, road types,
 * schemes) are the device's and pass through unchanged. */
typedef struct tagDETECTOR_INFO {
    int nDetectBreaking;
    COILCONFIG_INFO arstCoilCfg[3];
    int nRoadwayNumber;
    int nRoadwayDirection;
    int nRedLightCardNum;
    int nCoilsNumber;
    int nOperationType;
    int arnCoilsDistance[3];
    int nCoilsWidth;
    int arnSmallCarSpeedLimit[2];
    int arnBigCarSpeedLimit[2];
    int nOverSpeedMargin;
    int nBigCarOverSpeedMargin;
    int nUnderSpeedMargin;
    int nBigCarUnderSpeedMargin;
    bool bSpeedLimitForSize;
    bool bMaskRetrograde;
    /* "Approach" or "Leave", then two free texts. */
    char szDrivingDirection[3][256];
    int nOverPercentage;
    int nCarScheme;
    int nSigScheme;
    int bEnable;
    int nYellowSpeedLimit[2];
    int nRoadType;
    int nSnapMode;
    int nDelayMode;
    int nDelayTime;
    int nTriggerMode;
    int nErrorRange;
    double dSpeedCorrection;
    int bObverseDirection;
    int bReverseDirection;
    char szCustomParkNo[33];
} tagDETECTOR_INFO;

typedef struct OSD_CUSTOMSORT_ELEMENT_INFO {
    int nNameType;
    char szName[256];
    char szPrefix[32];
    char szPostfix[32];
    int nSeperaterCount;
} OSD_CUSTOMSORT_ELEMENT_INFO;

typedef struct OSD_CUSTOMSORT_INFO {
    OSD_CUSTOMSORT_ELEMENT_INFO stuElements[8];
    int nElementNum; /* 0..8 */
} OSD_CUSTOMSORT_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICSNAPSHOTSDK_H */

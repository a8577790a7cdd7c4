/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICGLOBALSDK_H
#define STROVIN_DEVICESDK_TRAFFICGLOBALSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseUtilsSdk.h"
#include "devicesdk/CfgStructuresSdk.h"
#include "devicesdk/TrafficEventChecksSdk.h"

/* One group per violation: its code, then its texts, then (for the three
 * speed groups) five speeding tiers. */
typedef struct CFG_VIOLATIONCODE_INFO {
    char szRetrograde[16];
    char szRetrogradeDesc[64];
    char szRetrogradeShowName[64];
    char szRetrogradeHighway[16];
    char szRetrogradeHighwayDesc[64];
    char szRunRedLight[16];
    char szRunRedLightDesc[64];
    char szCrossLane[16];
    char szCrossLaneDesc[64];
    char szCrossLaneShowName[64];
    char szTurnLeft[16];
    char szTurnLeftDesc[64];
    char szTurnRight[16];
    char szTurnRightDesc[64];
    char szUTurn[16];
    char szUTurnDesc[64];
    char szUTurnShowName[64];
    char szJam[16];
    char szJamDesc[64];
    char szParking[16];
    char szParkingDesc[64];
    char szParkingShowName[64];
    char szOverSpeed[16];
    char szOverSpeedDesc[64];
    tagOVERSPEED_INFO stOverSpeedConfig[5];
    char szOverSpeedHighway[16];
    char szOverSpeedHighwayDesc[64];
    tagOVERSPEED_INFO stOverSpeedHighwayConfig[5];
    char szUnderSpeed[16];
    char szUnderSpeedDesc[64];
    tagOVERSPEED_INFO stUnderSpeedConfig[5];
    char szOverLine[16];
    char szOverLineDesc[64];
    char szOverLineShowName[64];
    char szOverYellowLine[16];
    char szOverYellowLineDesc[64];
    char szYellowInRoute[16];
    char szYellowInRouteDesc[64];
    char szWrongRoute[16];
    char szWrongRouteDesc[64];
    char szDrivingOnShoulder[16];
    char szDrivingOnShoulderDesc[64];
    char szPassing[16];
    char szPassingDesc[64];
    char szNoPassing[16];
    char szNoPassingDesc[64];
    char szFakePlate[16];
    char szFakePlateDesc[64];
    char szParkingSpaceParking[16];
    char szParkingSpaceParkingDesc[64];
    char szParkingSpaceNoParking[16];
    char szParkingSpaceNoParkingDesc[64];
    char szWithoutSafeBelt[16];
    char szWithoutSafeBeltShowName[64];
    char szWithoutSafeBeltDesc[64];
    char szDriverSmoking[16];
    char szDriverSmokingShowName[64];
    char szDriverSmokingDesc[64];
    char szDriverCalling[16];
    char szDriverCallingShowName[64];
    char szDriverCallingDesc[64];
    char szBacking[16];
    char szBackingShowName[64];
    char szBackingDesc[64];
    char szVehicleInBusRoute[16];
    char szVehicleInBusRouteShowName[64];
    char szVehicleInBusRouteDesc[64];
    char szPedestrianRunRedLight[16];
    char szPedestrianRunRedLightShowName[64];
    char szPedestrianRunRedLightDesc[64];
    char byReserved[144];
} CFG_VIOLATIONCODE_INFO;

typedef struct CFG_TRAFFICGLOBAL_INFO {
    CFG_VIOLATIONCODE_INFO stViolationCode;
    int bEnableRedList;
    int bHasViolationTimeSchedule;
    tagViolationTimeSchedule stViolationTimeSchedule;
    int bHasEnableBlackList;
    int bEnableBlackList;
    int bHasPriority;
    int nPriorityNum;
    char szPriority[256][256];
    int bHasNamingFormat;
    char szNamingFormat[256];
    int bHasVideoNamingFormat;
    char szVideoNamingFormat[256];
    int bHasCalibration;
    char szCalibrationUnit[256];
    char szCalibrationCertificate[256];
    tagCFG_NET_TIME stPeriodOfValidity[2];
    int bHasAddress;
    char szAddress[256];
    int bHasTransferPolicy;
    int emTransferPolicy; /* EM_TRANSFER_POLICY */
    int bHasSupportModeMask;
    tagTrafficEventCheckMask stSupportModeMask;
    int bHasLightState;
    int bEnableLightState;
    int bHasMixMode;
    tagMIX_MODE_CONFIG stMixMode;
} CFG_TRAFFICGLOBAL_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICGLOBALSDK_H */

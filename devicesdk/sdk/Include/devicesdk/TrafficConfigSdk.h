/* The traffic configurations: global traffic settings, snapshots, radars, peripherals and flow
 * statistics. */
#ifndef STROVIN_DEVICESDK_TRAFFICCONFIGSDK_H
#define STROVIN_DEVICESDK_TRAFFICCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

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
typedef struct CFG_WORKSTATE_INFO {
    int nReserved; /* neither read nor written */
    int nState;
    int nMatchMode;
} CFG_WORKSTATE_INFO;
typedef struct tagCFG_PARKINGSPACE_SCREEN_INFO {
    char szAddress[260];
    int nPort;
    char szAuthorization[260];
    char szDeviceNo[260];
    int bEnable;
} tagCFG_PARKINGSPACE_SCREEN_INFO;
typedef struct tagCFG_PARKINGSPACE_STATUS_INFO {
    int nCellNumber;
    int nCellType;
} tagCFG_PARKINGSPACE_STATUS_INFO;
typedef struct CFG_LANESSTATEREPORT_INFO {
    int bEnable;
    int nPeriod;
} CFG_LANESSTATEREPORT_INFO;
typedef struct tagCFG_TRAFFICSTROBE_INFO {
    int bEnable;
    int nCtrlTypeCount;
    int emCtrlType[16]; /* tagEM_CFG_TRAFFICSTROBE_CTRTYPE */
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_ALARM_MSG_HANDLE stuEventHandlerClose;
} tagCFG_TRAFFICSTROBE_INFO;
typedef struct CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO {
    int nEnableCount;
    int emEnable[16]; /* tagEM_CFG_PLATEENABLE_TYPE */
    char szNormalCar[260];
    char szTrustCar[260];
    char szSuspiciousCar[260];
} CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO;
typedef struct CFG_TRAFFICVOICEBROADCAST_INFO {
    int nElementCount;
    CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO stuElement[8];
} CFG_TRAFFICVOICEBROADCAST_INFO;
typedef struct tagCFG_RAINBRUSHMODE_INFO {
    int emMode; /* EM_RAINBRUSH_MODE */
    int emEnableMode; /* EM_RAINBRUSH_ENABLEMODE */
    int nPort; /* -2 when the device gave no port */
} tagCFG_RAINBRUSHMODE_INFO;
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
typedef struct CFG_TRAFFIC_FLOWSTAT_ALARM_INFO {
    bool bEnable;
    int nPeriod;
    int nLimit;
    int nRestore;
    int nDelay;
    int nInterval;
    int nReportTimes;
    tagCFG_TIME_SECTION stCurrentTimeSection[7][10];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_TRAFFIC_FLOWSTAT_ALARM_INFO;
typedef struct tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL {
    bool abEnable; /* "Enable" was given; the channel is written only then */
    bool bEnable;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmUpperInfo;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmLowInfo;
    int nDetectRegionPoint;
    tagCFG_POLYLINE stuDetectRegion[20];
    char szName[128];
    int nPresetID;
    int abDetectLine;
    tagCFG_POLYLINE stuDetectLine[2];
} tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL;
typedef struct tagCFG_TRAFFIC_FLOWSTAT_INFO {
    bool abPeriod;
    int nPeriod;
    int nTrafficFlowStatNum;
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL stuTrafficFlowChnl[8];
    int nMaxExtraChnl;  /* records in pstuExtraChnl, set by the caller */
    int nRetExtraChnl;  /* records filled */
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL* pstuExtraChnl; /* "Config" elements from the ninth on */
} tagCFG_TRAFFIC_FLOWSTAT_INFO;

/* The overlay of a snapshot picture ("OSD") or of the merged picture ("MergeOSD"). */
typedef struct tagOSD_INFO {
    int nOSDBlackRegionHeight;
    int emOSDBlackRegionPosition; /* EM_OSD_POSITION */
    int emOSDAttrScheme;          /* EM_OSD_ATTR_SCHEME */
    int bPositionAsBlackRegion;
    tagCFG_RECT stuPosition;
    int bNewLine;
    int bLoneVehicle;
    OSD_CUSTOMSORT_INFO stuOSDCustomSorts[8];
    int nOSDCustomSortNum;       /* 0..8 */
    int emRedLightTimeDisplay;   /* EM_REDLIGHT_TIME_DISPLAY */
    char cSeperater;             /* the separator character; 0 none */
    char szOSDOrder[256];
    int emOSDContentScheme;      /* EM_OSD_CONTENT_SCHEME */
    int bOSDCustomGeneral[8];
    int nOSDCustomGeneralNum;    /* 0..8 */
} tagOSD_INFO;
typedef struct tagCFG_TRAFFICSNAPSHOT_INFO {
    char szDeviceAddress[256];
    uint32_t nVideoTitleMask;
    int nRedLightMargin;
    float fLongVehicleLengthLevel;
    float arfLargeVehicleLengthLevel[2];
    float arfMediumVehicleLengthLevel[2];
    float arfSmallVehicleLengthLevel[2];
    float fMotoVehicleLengthLevel;
    tagBREAKINGSNAPTIMES_INFO stBreakingSnapTimes;
    tagDETECTOR_INFO arstDetector[6];
    int nCarType;
    int nMaxSpeed;
    int nFrameMode;
    int arnAdaptiveSpeed[2];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    /* Set by the reader while no detector carries its own schemes: the
     * writer then gives every detector the first detector's schemes. */
    int abSchemeRange;
    uint32_t nVideoTitleMask1;
    uint32_t nMergeVideoTitleMask;
    uint32_t nMergeVideoTitleMask1;
    int nTriggerSource;
    int nSnapMode;
    int nWorkMode;
    int nCarThreShold;
    int nSnapType;
    int nCustomFrameInterval[3];
    int nKeepAlive;
    tagOSD_INFO stOSD;
    tagOSD_INFO stMergeOSD;
    /* Read and written only while its nStructSize holds its size (28). */
    tagCFG_NET_TIME stValidUntilTime;
    tagRADAR_INFO stRadar;
    char szRoadwayCode[128];
    uint32_t nVideoTitleMask2;
    uint32_t nMergeVideoTitleMask2;
    int nParkType;
} tagCFG_TRAFFICSNAPSHOT_INFO;

/* "TrafficSnapshotNew" with a buffer of the group's size: up to eight records. */
typedef struct CFG_TRAFFICSNAPSHOT_GROUP_INFO {
    int nInfoCount; /* 0..8 */
    tagCFG_TRAFFICSNAPSHOT_INFO stInfo[8];
} CFG_TRAFFICSNAPSHOT_GROUP_INFO;

/* "TrafficSnapshotNew" with a buffer of exactly 16 bytes: the caller's array. */
typedef struct CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO {
    tagCFG_TRAFFICSNAPSHOT_INFO* pstInfo;
    int nMaxInfoNum; /* records in the array: the capacity, or the number to write */
    int nRetInfoNum; /* records the parser filled */
} CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICCONFIGSDK_H */

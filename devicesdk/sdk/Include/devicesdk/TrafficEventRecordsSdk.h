/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"
#include "devicesdk/SubParsedEventRecordsSdk.h"

/* Control and accident start with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_CONTROL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_TRAFFIC_CONTROL_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    char szMachineName[128];
    char szRoadwayNo[32];
} tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO;

/* Starts with a copy of the whole general information; the strobe state
 * lies after the name. Owns its device address. */
typedef struct tagDEV_EVENT_TRAFFIC_GATE_INFO {
    int nChannelID;
    char szName[128];
    uint8_t byOpenStrobeState;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nLane;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    uint32_t dwBreakingRule;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_MSG_OBJECT stuVehicle;
    char szManualSnapNo[64];
    int nSequence;
    uint8_t bEventAction;
    char szSnapFlag[16];
    uint8_t bySnapMode;
    uint8_t byOverSpeedPercentage;
    uint8_t byUnderSpeedingPercentage;
    uint8_t byRedLightMargin;
    char szRoadwayNo[32];
    char szViolationCode[16];
    char szViolationDesc[128];
    QX_RESOLUTION_INFO stuResolution;
    char szVehicleType[32];
    uint8_t byVehicleLenth;
    uint8_t byLightState;
    uint8_t byImageIndex;
    int nOverSpeedMargin;
    int nUnderSpeedMargin;
    char szDrivingDirection[3][256];
    char szMachineName[256];
    char szMachineAddress[256];
    char szMachineGroup[256];
    uint32_t dwSnapFlagMask;
    uint8_t byRedundance[8];
    char szFilePath[260];
    NET_TIME_EX RedLightUTC;
    char* szDeviceAddress;
    float fActualShutter;
    uint8_t byActualGain;
    uint8_t byDirection; /* 8 when the car does not say */
    uint8_t bCardNum;
    tagNET_JUNCTION_CARD_INFO stuCardInfo[16];
    char szDefendCode[64];
    int nTrafficBlackListID;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_GATE_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICEVENTRECORDSSDK_H */

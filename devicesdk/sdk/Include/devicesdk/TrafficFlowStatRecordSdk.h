/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICFLOWSTATRECORDSDK_H
#define STROVIN_DEVICESDK_TRAFFICFLOWSTATRECORDSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/IntelliCommonInfoSdk.h"

typedef struct tagDEV_TRAFFIC_FLOW_STATE {
    int nLane;
    int nState;
    int nFlow;
    int nPeriod;
    int emDrivingDirection; /* 1 approach, 2 leave */
    char szDrivingDirection1[16];
    char szDrivingDirection2[16];
    int nVehicles;
    float fAverageSpeed;
    float fAverageLength;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    float fDensity;
    int nOverSpeedVehicles;
    int nUnderSpeedVehicles;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    int nMotoVehicles;
    int nLongVehicles;
    int nVolume;
    int nFlowRate;
    int nTravelTime;
    int nDelay;
    uint8_t byDirection[16]; /* 1 left, 2 right, 3 straight, 4 U-turn */
    uint8_t byDirectionNum;
    int emJamState;
    int nPassengerCarVehicles;
    int nLargeTruckVehicles;
    int nMidTruckVehicles;
    int nSaloonCarVehicles;
    int nMicrobusVehicles;
    int nMicroTruckVehicles;
    int nTricycleVehicles;
    int nMotorcycleVehicles;
    int nPasserbyVehicles;
    int emRank; /* 1 rapid, 2 trunk, 3 sub-trunk, 4 branch */
    int nDetailState;
    int bOccupyHeadCoil;
    int bOccupyTailCoil;
    int bStatistics;
    int nLeftVehicles;
    int nRightVehicles;
    int nStraightVehicles;
    int nUTurnVehicles;
    QX_POINT stQueueEnd;
    double dBackOfQueue;
} tagDEV_TRAFFIC_FLOW_STATE;

typedef struct tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    int nStateNum;
    tagDEV_TRAFFIC_FLOW_STATE stuStates[8];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICFLOWSTATRECORDSDK_H */

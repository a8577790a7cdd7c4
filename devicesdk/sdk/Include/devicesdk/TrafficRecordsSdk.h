/* Records of the storage family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Type 8. */
typedef struct tagNET_RECORD_TRAFFIC_FLOW_STATE {
    uint32_t dwSize;
    int nRecNo;
    int nChannel;
    int nLane;
    int nVehicles;
    float fAverageSpeed;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    float fBackOfQueue;
} tagNET_RECORD_TRAFFIC_FLOW_STATE;

/* Type 21. */
typedef struct tagNET_RECORD_ELECTRONICSTAG_INFO {
    uint32_t dwSize;
    int nRecNo;
    int bMatch;
    uint32_t nDevID;
    char szCardID[16];
    int emCardType;
    int emCardProvince;
    char szPlateNumber[32];
    char szProductionDate[16];
    int emCarType;
    int nPower;
    int nDisplacement;
    int nAntennaID;
    int emPlateType;
    char szInspectionValidity[16];
    int nInspectionFlag;
    int nMandatoryRetirement;
    int emCarColor;
    int nApprovedCapacity;
    int nApprovedTotalQuality;
    NET_TIME_EX stuThroughTime; /* a seconds count on the wire */
    int nUseProperty;
    uint8_t byReserved[128];
} tagNET_RECORD_ELECTRONICSTAG_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICRECORDSSDK_H */

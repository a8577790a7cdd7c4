// Records of the traffic record sets: the red and black vehicle lists, the
// per-lane traffic flow states and the electronic tags read from vehicles.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficListRecord.h"

// Type 8.
struct tagNET_RECORD_TRAFFIC_FLOW_STATE {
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
};

// Type 21.
struct tagNET_RECORD_ELECTRONICSTAG_INFO {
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
    NET_TIME_EX stuThroughTime; // a seconds count on the wire
    int nUseProperty;
    uint8_t byReserved[128];
};

bool InterfaceParamConvert(const tagNET_AUTHORITY_TYPE* source, tagNET_AUTHORITY_TYPE* destination);
// The 16 authority entries travel only when both records hold all of them
// at their own first entry's size.
bool InterfaceParamConvert(const tagNET_TRAFFIC_LIST_RECORD* source, tagNET_TRAFFIC_LIST_RECORD* destination);
bool InterfaceParamConvert(const tagNET_RECORD_TRAFFIC_FLOW_STATE* source,
                           tagNET_RECORD_TRAFFIC_FLOW_STATE* destination);
bool InterfaceParamConvert(const tagNET_RECORD_ELECTRONICSTAG_INFO* source,
                           tagNET_RECORD_ELECTRONICSTAG_INFO* destination);

// The caller's records of the trafficSnap parking-space, lane-state and
// car-pass services: the status query, the three subscriptions, their
// pushed records and the callbacks that receive them.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficLaneRequests.h"

struct tagNET_IN_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nWaitTime; // ms; 0 takes the login's device-information wait
    int nChannel;
    int* pLanes;
    int nLaneCount;
};

struct tagNET_LANE_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nLane;
    uint32_t nPictureId;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stuTrafficCar;
};

struct tagNET_OUT_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    tagNET_LANE_PARKINGSPACE_STATUS* pStatus;
    int nMaxStatus;
    int nRetStatus;
};

// One pushed parking-space message: the binary part behind its JSON text.
struct tagNET_PARKINGSPACE_DATA {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLength;
};

using fParkingSpaceDataCallBack = int (*)(long lAttachHandle, tagNET_PARKINGSPACE_DATA* pData, char* pMessage,
                                          int nMessageLength, long long dwUser);
using fLanesStateCallBack = int (*)(long lAttachHandle, tagNET_OUT_GET_LANES_STATE* pState, long long dwUser,
                                    int nReserved);

struct tagNET_CAR_PASS_INFO {
    uint32_t dwSize;
    int nId;
    int nLaneNumber;
    int nRoadwayNumber;
    int nSpeed;
    int emSize;   // 0 unknown, 1 small, 2 big
    int emAction; // 0 unknown, 1 enter, 2 leave
    NET_TIME_EX stuPassTime;
};

using fCarPassInfoCallBack = int (*)(long lAttachHandle, tagNET_CAR_PASS_INFO* pInfos, int nCount, long long dwUser);

struct tagNET_IN_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
    int nWaitTime; // ms; 0 or less takes the login's device-information wait
    int nChannel;
    uint32_t nPictureId;
    fParkingSpaceDataCallBack cbCallBack;
    long long dwUser;
};

struct tagNET_OUT_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
};

struct tagNET_IN_DETACH_PARKINGSPACE {
    uint32_t dwSize;
    int nReserved;
    long lAttachHandle;
};

struct tagNET_OUT_DETACH_PARKINGSPACE {
    uint32_t dwSize;
};

struct tagNET_IN_ATTACH_LANES_STATE {
    uint32_t dwSize;
    int nChannel;
    int nLaneNumber;
    fLanesStateCallBack cbLanesState;
    long long dwUser;
};

struct tagNET_OUT_ATTACH_LANES_STATE {
    uint32_t dwSize;
};

struct tagNET_IN_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
    int nChannel;
    fCarPassInfoCallBack cbCarPassInfo;
    long long dwUser;
};

struct tagNET_OUT_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
};

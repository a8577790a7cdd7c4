// The caller's records of the trafficSnap parking-space, lane-state and
// car-pass services: the status query, the three subscriptions, their
// pushed records and the callbacks that receive them.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficLaneRequests.h"
#include "devicesdk/ClientRecordsSdk.h"
#include "devicesdk/TrafficParkingRecordsSdk.h"

using fParkingSpaceDataCallBack = int (*)(long lAttachHandle, tagNET_PARKINGSPACE_DATA* pData, char* pMessage,
                                          int nMessageLength, long long dwUser);
using fLanesStateCallBack = int (*)(long lAttachHandle, tagNET_OUT_GET_LANES_STATE* pState, long long dwUser,
                                    int nReserved);

using fCarPassInfoCallBack = int (*)(long lAttachHandle, tagNET_CAR_PASS_INFO* pInfos, int nCount, long long dwUser);

struct tagNET_IN_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
    int nWaitTime; // ms; 0 or less takes the login's device-information wait
    int nChannel;
    uint32_t nPictureId;
    fParkingSpaceDataCallBack cbCallBack;
    long long dwUser;
};

struct tagNET_IN_ATTACH_LANES_STATE {
    uint32_t dwSize;
    int nChannel;
    int nLaneNumber;
    fLanesStateCallBack cbLanesState;
    long long dwUser;
};

struct tagNET_IN_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
    int nChannel;
    fCarPassInfoCallBack cbCarPassInfo;
    long long dwUser;
};


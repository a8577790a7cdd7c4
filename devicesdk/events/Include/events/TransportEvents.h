// Records of the event stream's vehicle and transport events: induction
// coils, goods weighing, GPS reports, vehicle posture, tyres, buses and
// fences, tickets, traffic flow, street lights and parking cards. Part of the
// SDK's function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/JsonValueTables.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"

struct __ALARM_WINGDING_INFO { // 0x2119 "CoilFault"
    unsigned int nDriveWayID; // "Lane"
    unsigned int nDeviceID; // the first of the device ids
    NET_TIME stuTime;
    int nState; // 1 for "Start"
    int nChannelID;
    int nReserved[8];
    int nDevIDCount;
    unsigned int nDevIDs[8];
};

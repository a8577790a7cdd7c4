// The bus reports a vehicle terminal pushes, one record per event type
// (1 to 14), as the bus-state callback receives them: those of the bus
// itself are exported records, the vehicle's own stand here. They cross the
// library's binary interface.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "rpc/VehicleStandingRecord.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

enum tagNET_LINE_DIRECTION { EM_LINE_DIRECTION_UNKNOWN = 0, EM_LINE_DIRECTION_POSITIVE, EM_LINE_DIRECTION_NEGATIVE,
                             EM_LINE_DIRECTION_AROUND, EM_LINE_DIRECTION_DISPERSE };

struct tagALARM_VEHICLE_DOOR_OPEN_INFO { // 5
    uint32_t dwSize;
    int emState;
    int nNum;
    NET_TIME stuTime;
    int nUTC;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int emDataType;
    int bEventConfirm;
};

struct tagALARM_PASSENGER_CARD_CHECK { // 9, no size member
    int bEventConfirm;
    char szCardNum[64];
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int nUTC;
    int emType;
    char szMac[8];
    char byReserved[1012];
};

struct tagALARM_DVRIVE_AFTER_WORK { // 11, no size member
    int bEventConfirm;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    uint32_t nUTC;
    char byReserved[1024];
};

struct tagALARM_PAD_SHUTDOWN_INFO { // 12, no size member
    int nDelayTime;
    int bEventConfirm;
    NET_TIME_EX stuTime;
    uint32_t nUTC;
    char byReserved[512];
};

struct tagALARM_TIRED_DRIVE_CHECK_INFO { // 13, no size member
    int bEventConfirm;
    int bStop;
    int nDriveTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int nUTC;
    char byReserved[1024];
};


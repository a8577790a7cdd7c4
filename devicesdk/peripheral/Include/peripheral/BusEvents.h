// The bus reports a vehicle terminal pushes, one record per event type
// (1 to 14), as the bus-state callback receives them. They cross the
// library's binary interface.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "rpc/VehicleStandingRecord.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

enum tagNET_LINE_DIRECTION { EM_LINE_DIRECTION_UNKNOWN = 0, EM_LINE_DIRECTION_POSITIVE, EM_LINE_DIRECTION_NEGATIVE,
                             EM_LINE_DIRECTION_AROUND, EM_LINE_DIRECTION_DISPERSE };

struct tagALARM_BUS_DRIVER_CHECK_INFO { // 1
    uint32_t dwSize;
    char szCarNo[32];
    char szDriverName[16];
    char szDriverID[32];
    char szOrganize[128];
    NET_TIME_EX stuUsefulLife;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int emMethod;
    int emType;
};

// Arrival (2) and departure (3) share their layout.
struct tagALARM_BUS_IMPORT_SITE_INFO {
    uint32_t dwSize;
    char szSiteID[64];
    int nSiteNum;
    int emLineDirection;
    char szLineID[64];
    NET_TIME_EX stuTime;
    int nUTC;
    int emState;
    int emImportType;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int nSiteCount;
    char szSiteName[64];
    char szDesignation[64];
    int emDataType;
    int bEventConfirm;
};
struct tagALARM_BUS_EXPORT_SITE_INFO {
    uint32_t dwSize;
    char szSiteID[64];
    int nSiteNum;
    int emLineDirection;
    char szLineID[64];
    NET_TIME_EX stuTime;
    int nUTC;
    int emState;
    int emExportType;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int nSiteCount;
    char szSiteName[64];
    char szDesignation[64];
    int emDataType;
    int bEventConfirm;
};

struct tagALARM_BUS_ABNORMAL_INFO { // 4
    uint32_t dwSize;
    int emEventType;
    char szCarNo[32];
    char szLineID[64];
    int emLineDirection;
    NET_TIME_EX stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
};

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

struct tagALARM_BUS_CUR_MILEAGE_INFO { // 6
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME stuStartTime;
    _NET_GPS_STATUS_INFO stuStartGPSStatus;
    uint32_t nMileage;
};

struct tagALARM_BUS_CUR_OIL_INFO { // 7
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME stuStartTime;
    _NET_GPS_STATUS_INFO stuStartGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilTankage;
    int nOilChange;
    char szCarNo[32];
};

struct tagALARM_BUS_LOW_OIL_INFO { // 8
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilLine;
    uint32_t nOilTankage;
    char szCarNo[32];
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

struct tagALARM_BUS_STEAL_OIL_INFO { // 14
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilTankage;
    char szCarNo[32];
};

// Records of the notice, alarm, sensor and vehicle record sets:
// announcements, alarm records, commodity and health-care notices, sensor
// records (all read by the finder) and GPS locations (only imported).
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

// Type 12.
struct tagNET_RECORD_ANNOUNCEMENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; // a seconds count on the wire
    NET_TIME stuIssueTime;
    char szTitle[64];
    char szContent[256];
    char szUser[16];
    NET_TIME stuExpirTime;
    int emState;    // 0 to 2 as the device says, 3 unknown
    int emReadFlag; // 0 or 1 as the device says, 2 unknown
};

// Type 13.
struct tagNET_RECORD_ALARMRECORD_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    int nChannel;
    int emSenseMethod; // -1 for a name outside the sense-method table
    char szRoomNumber[32];
    int emReadFlag;
};

// Type 14.
struct tagNET_RECORD_COMMODITY_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuSaleTime;
    char szName[128];
    int emSource; // 0 unknown, 1 "Supermarket", 2 "Restaurant", 3 "Fruitstore"
    char szURL[256];
    float fPrice;
    char szID[64];
    int emBargain; // 0 unknown, 1 a bargain, 2 none
};

// Type 15.
struct tagNET_RECORD_HEALTH_CARE_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szHospital[128];
    int emOffice; // 0 unknown, 1 "Digest", 2 "Stomatology"
    char szOfficeNumber[64];
    char szDoctorName[128];
    char szID[64];
};

// Type 19.
struct tagNET_RECORD_SENSOR_RECORD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuTime;
    uint32_t nID;
    uint8_t byStatus;
    uint8_t byExceptionCode;
    uint8_t bySwitchOn;
    uint8_t byReserved;
    int nPowerVoltage;
    int nPowerCurrent;
    int nPowerValue;
    double dbActualValue;
    char szName[128];
    int emSenseMethod; // -1 when absent or unknown
    int emUnit;        // -1 when absent or unknown
};

// Type 17.
struct tagNET_RECORD_GPS_LOCATION_INFO {
    uint32_t dwSize;
    int nReserved;
    double dbLongitude;
    double dbLatitude;
    char szPlaceName[128];
    char szRadius[16];
};

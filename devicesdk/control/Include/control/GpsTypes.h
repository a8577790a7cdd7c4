// The records a vehicle or mobile device's position reports become, and the
// structures of its position text calls (the exported interface's layouts).
#pragma once

#include <cstdint>

#include "rpc/PositionSerializers.h"

struct _GPS_Info {
    int revTime_year;
    int revTime_month;
    int revTime_day;
    int revTime_hour;
    int revTime_minute;
    int revTime_second;
    char byUnfilled[56]; // a record built from a report leaves these zero
    // The report's second, first, fourth, fifth and third values.
    double dLongitude;
    double dLatitude;
    double dAltitude;
    double dBearing;
    double dSpeed;
    uint16_t wCount;     // the ninth value, kept in 16 bits
    int bFirstFlag;      // the seventh value begins with 1
    int bSecondFlag;     // the eighth value begins with 1
};
static_assert(sizeof(_GPS_Info) == 136, "the exported GPS record");

const int kGpsAlarmCodesMax = 160;

struct ALARM_STATE_INFO {
    int nAlarmCount;
    int nAlarmState[kGpsAlarmCodesMax];
};
static_assert(sizeof(ALARM_STATE_INFO) == 644, "the exported alarm record");

struct _GPS_TEMP_HUMIDITY_INFO {
    double dTemperature;
    double dHumidity;
    double dReserved[16];
};
static_assert(sizeof(_GPS_TEMP_HUMIDITY_INFO) == 144, "the exported climate record");

static_assert(sizeof(tagNET_IN_SET_DEVICE_POSITION) == 516, "the exported position input");

struct tagNET_OUT_SET_DEVICE_POSITION {
    uint32_t dwSize;
};
struct tagNET_IN_GET_DEVICE_POSITION {
    uint32_t dwSize;
};

using fGPSRev = void (*)(long lLoginID, _GPS_Info GpsInfo, long dwUserData);
using fGPSRevEx = void (*)(long lLoginID, _GPS_Info GpsInfo, ALARM_STATE_INFO stAlarmInfo, long dwUserData,
                           void* reserved);
using fGPSTempHumidityRev = void (*)(long lLoginID, _GPS_TEMP_HUMIDITY_INFO Epidemic, long dwUserData);

// The records a vehicle or mobile device's position reports become, and the
// structures of its position text calls (the exported interface's layouts).
#pragma once

#include <cstdint>

#include "rpc/PositionSerializers.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/GpsSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

// Fixes the byte sizes of the records handed to the position callbacks, so a changed member or
// packing stops the build instead of shifting the caller's fields. The callback types below take
// these records by value, so both sides of the call must agree on every size.
static_assert(sizeof(_GPS_Info) == 136, "the exported GPS record");

const int kGpsAlarmCodesMax = 160;

// Ties the constant to the array's real element count, so code may use it as the bound. With
// four-byte codes, 160 of them fill 640 of the record's 644 bytes.
static_assert(sizeof(ALARM_STATE_INFO::nAlarmState) ==
                  sizeof(ALARM_STATE_INFO::nAlarmState[0]) * kGpsAlarmCodesMax,
              "ALARM_STATE_INFO::nAlarmState holds kGpsAlarmCodesMax");
static_assert(sizeof(ALARM_STATE_INFO) == 644, "the exported alarm record");

static_assert(sizeof(_GPS_TEMP_HUMIDITY_INFO) == 144, "the exported climate record");

static_assert(sizeof(tagNET_IN_SET_DEVICE_POSITION) == 516, "the exported position input");

using fGPSRev = void (*)(long lLoginID, _GPS_Info GpsInfo, long dwUserData);
using fGPSRevEx = void (*)(long lLoginID, _GPS_Info GpsInfo, ALARM_STATE_INFO stAlarmInfo, long dwUserData,
                           void* reserved);
using fGPSTempHumidityRev = void (*)(long lLoginID, _GPS_TEMP_HUMIDITY_INFO Epidemic, long dwUserData);

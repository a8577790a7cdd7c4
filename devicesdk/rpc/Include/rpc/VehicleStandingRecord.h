// The vehicle-standing-over-time record, which both the event stream (event
// 0x319A) and the bus subscription (its type 10) hand to callers.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"

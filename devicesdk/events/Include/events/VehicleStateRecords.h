// Later records of one vehicle's state (ignition, turnover, collision), a
// fuel-dispensing transaction, and a vehicle over its size limits.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/VehicleStateRecordsSdk.h"


// The bus reports a vehicle terminal pushes, one record per event type
// (1 to 14), as the bus-state callback receives them: those of the bus
// itself are exported records, the vehicle's own stand here. They cross the
// library's binary interface.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

enum tagNET_LINE_DIRECTION {
    EM_LINE_DIRECTION_UNKNOWN = 0,
    EM_LINE_DIRECTION_POSITIVE,
    EM_LINE_DIRECTION_NEGATIVE,
    EM_LINE_DIRECTION_AROUND,
    EM_LINE_DIRECTION_DISPERSE
};

// The callbacks of the drone subscriptions: the attach handle, the pushed
// record(s), then the record's size (for parameters the number of
// values), then the caller's value.
#pragma once

#include <cstdint>
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

struct tagNET_UAVMISSION_STATE;
struct tagNET_UAVINFO;
struct tagNET_UAVPARAM_VALUE;

// The traffic-camera state subscription: its callback and the caller's
// records (the output record carries nothing back).
#pragma once

#include <cstdint>
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

struct tagNET_REMOTECAMERA_NOTIFY_INFO;

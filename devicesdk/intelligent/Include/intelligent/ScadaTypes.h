// The SCADA records the module hands in and out beside those of the SCADA
// requests themselves.
#pragma once

#include <cstdint>

#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

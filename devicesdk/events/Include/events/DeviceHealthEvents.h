// Records of the event stream's device-health events: batteries and power,
// temperature and fans, storage, recording and video-input failures, audio
// anomalies, hot-plugged media, UPS reports, logins, telephone lines, iSCSI
// targets and telemetry points. Part of the SDK's function interface: field
// order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/PointStateSdk.h"

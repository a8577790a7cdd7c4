// Caller structures of the PTZ commands that travel as JSON-RPC requests.
#pragma once

#include <cstdint>
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(QX_PTZ_LOCATION_INFO) == 1028, "the state query's record is 1028 bytes");

const unsigned int kMaxAreaScans = 32;

static_assert(sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_OUT) == 4232, "the area-scan list is 4232 bytes");

static_assert(sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_OUT::stuAreaScan) / sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_OUT::stuAreaScan[0]) == kMaxAreaScans,
              "tagPTZ_CONTROL_GET_AREA_SCAN_OUT: the exported bound");

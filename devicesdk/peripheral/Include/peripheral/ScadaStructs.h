// The exported records of a SCADA unit's points (point lists, device
// information and capabilities, thresholds and set-points) and the kinds
// of point; the records that carry an array of the caller's own come
// through rpc/ScadaTypes.h.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

enum tagEM_NET_SCADA_POINT_TYPE { EM_NET_SCADA_POINT_TYPE_UNKNOWN = 0, EM_NET_SCADA_POINT_TYPE_ALL, EM_NET_SCADA_POINT_TYPE_YC,
                                  EM_NET_SCADA_POINT_TYPE_YX, EM_NET_SCADA_POINT_TYPE_YT, EM_NET_SCADA_POINT_TYPE_YK };

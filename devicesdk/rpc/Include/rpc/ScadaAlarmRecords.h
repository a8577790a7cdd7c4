// The callers' records of the SCADA alarm subscription and its pushed
// alarms, as the exported records define them.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/PointStateSdk.h"

const int kMaxScadaAlarms = 256;
static_assert(sizeof(tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST::stuAlarms) ==
                  sizeof(tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST::stuAlarms[0]) * kMaxScadaAlarms,
              "tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST::stuAlarms holds kMaxScadaAlarms");

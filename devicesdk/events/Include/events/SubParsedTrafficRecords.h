// Later traffic records: the car-weight record around a junction record,
// and the pedestrian, throw, idle and pedestrian red-light records.
#pragma once

#include <cstdint>
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"

using tagDEV_EVENT_TRAFFIC_THROW_INFO = tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO;

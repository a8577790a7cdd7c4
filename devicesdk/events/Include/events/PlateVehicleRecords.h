// Traffic violation records that describe one vehicle by a plate object, a
// vehicle object, the car block and the traffic common information.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/DetectedObjects.h"
#include "devicesdk/TrafficSdk.h"

using tagDEV_EVENT_TRAFFIC_DRIVERCALLING_INFO = tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO;

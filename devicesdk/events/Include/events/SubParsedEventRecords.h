// The intelligent-event records of the traffic and alarm families that have
// a reader of their own (run-yellow-light, parking spaces, climb and leave,
// analog alarm, picture and net-play checks, PTZ presets, RFID readings,
// car weight, junction, pre-snap), as the library sees them: the exported
// definitions with the readers' types beside them.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"

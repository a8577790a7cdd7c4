// Records of the event stream's alarm-host, access-control and intercom
// events: local inputs, arming and bypass changes, doors, cards and
// fingerprints, analog sensors, sub-systems, bus modules and guard tours.
// Part of the SDK's function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"

// Records of the event stream's later access-control, lock, alarm-panel,
// intercom and wireless-peripheral events. Part of the SDK's function
// interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "rpc/PersonReaders.h"

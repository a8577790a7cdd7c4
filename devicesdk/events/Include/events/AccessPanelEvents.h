// Records of the event stream's later access-control, lock, alarm-panel,
// intercom and wireless-peripheral events. Part of the SDK's function
// interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/EventStreamBlocks.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AccessPanelEventsSdk.h"


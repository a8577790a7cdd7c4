// The intelligent traffic vehicle records: driving on the shoulder, yellow
// plates in a lane, pedestrian priority, no passing, manual snapshots,
// stays and vehicles in (bus) routes. Part of the SDK's function interface:
// field order and widths are fixed. Each owns its car block's texts, its
// objects' picture paths and its common information's buffers.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/VehicleEventRecordsSdk.h"


// The intelligent-event records of traffic snapshots (lane signal states),
// traffic jams and face detection. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/SnapshotEventRecordsSdk.h"


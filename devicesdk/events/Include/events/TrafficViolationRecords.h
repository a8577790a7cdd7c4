// The intelligent traffic-violation records: red light, over line,
// retrograde, turns, speeds, parking, wrong route, crossing lanes and over
// the yellow line. Part of the SDK's function interface: field order and
// widths are fixed. Each owns its car block's texts, its objects' picture
// paths and its common information's buffers.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/TrafficViolationRecordsSdk.h"



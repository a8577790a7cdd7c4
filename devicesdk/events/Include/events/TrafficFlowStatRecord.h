// The traffic flow statistics record: per lane, the vehicle counts and flow
// measures of the last statistics period. Part of the SDK's function
// interface: field order and widths are fixed. It owns no other buffer.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/TrafficFlowStatRecordSdk.h"


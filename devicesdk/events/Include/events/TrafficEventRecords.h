// The intelligent-event records of traffic control, accidents and gates (the
// junction's record is among the sub-parsed ones). Part of the SDK's
// function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/SubParsedEventRecords.h"
#include "devicesdk/TrafficEventRecordsSdk.h"


// The asynchronous open of a traffic camera's barrier (its "strobe"), whose
// outcome comes back through a callback, beside the barrier's other records.
#pragma once

#include <cstdint>

#include "rpc/StrobeRecords.h"
#include "devicesdk/ClientTrafficRecordsSdk.h"


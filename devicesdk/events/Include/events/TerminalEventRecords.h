// The intelligent-event records of storage, vehicle terminals, access
// control, manual snapshots, electronic tags, driver behaviour, ID-card
// comparison and people counting. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/TerminalEventRecordsSdk.h"




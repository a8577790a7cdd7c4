// The intelligent-event records of flow and people counts in a rule region
// and of the video channel's state. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/VideoStateRecordsSdk.h"


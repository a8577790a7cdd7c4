// One channel's recording state as "recordManager.getStateAll" reports it:
// the state of the main stream and of the three extra streams (0 not
// recording). Shared by the record-manager requests and the state query.
#pragma once

#include <cstdint>
#include "devicesdk/RecordStateRecordsSdk.h"


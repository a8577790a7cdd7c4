// The legacy binary record of one channel's recording: the weekly plan (each
// section's enable holds the legacy record-type mask), pre-recording and the
// stream that is recorded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"

static_assert(sizeof(QXDEV_RECORD_CFG) == 1184 && offsetof(QXDEV_RECORD_CFG, stSect) == 4 &&
                  offsetof(QXDEV_RECORD_CFG, byPreRecord) == 1180 && offsetof(QXDEV_RECORD_CFG, byStreamType) == 1182,
              "record plan");

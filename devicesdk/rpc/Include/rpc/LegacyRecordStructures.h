// The legacy binary record of one channel's recording: the weekly plan (each
// section's enable holds the legacy record-type mask), pre-recording and the
// stream that is recorded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyTimeSection.h"

struct QXDEV_RECORD_CFG {
    uint32_t dwSize;
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    uint8_t byPreRecord;
    uint8_t reserved0;
    uint8_t byStreamType; // 0 main, 1 to 3 the extra streams
    uint8_t reserved1;
};
static_assert(sizeof(QXDEV_RECORD_CFG) == 1184 && offsetof(QXDEV_RECORD_CFG, stSect) == 4 &&
                  offsetof(QXDEV_RECORD_CFG, byPreRecord) == 1180 && offsetof(QXDEV_RECORD_CFG, byStreamType) == 1182,
              "record plan");

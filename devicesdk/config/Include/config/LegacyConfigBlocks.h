// The weekly work sheets the legacy devices keep per schedule kind, and the
// storage-station and backup-format records built on their binary blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/LegacyTimeSection.h"

// One schedule as the device keeps it (the block of configuration type 125).
struct tagWORKSHEET {
    int iChannel; // counted from 0
    tagQX_TSECT tsSchedule[QX_WEEK_DAYS][QX_DAY_SECTIONS];
};
static_assert(sizeof(tagWORKSHEET) == 1180, "the work sheet's wire size");

// Which schedule a work sheet is: per channel, single (index 0) or chosen by index.
enum _config_wsheet_typt_t {
    WSHEET_RECORD = 1,
    WSHEET_LOCAL_ALARM = 2,
    WSHEET_NET_ALARM = 3,
    WSHEET_MOTION = 4,
    WSHEET_BLIND = 5,
    WSHEET_LOSS = 6,
    WSHEET_SINGLE_FIRST = 7,
    WSHEET_SINGLE_LAST = 10,
    WSHEET_DECODER_ALARM = 11,
    WSHEET_INFRARED = 13,
    WSHEET_PANORAMA_SWITCH = 14,
    WSHEET_LOST_FOCUS = 15,
    WSHEET_STATIC_DETECT = 18,
};

// One channel's storage station; the device's record carries everything
// but the reserved tail, and the state only from the device to the caller.
struct QX_STORAGE_STATION_CFG {
    uint32_t dwSize;
    uint8_t byAddress[16];
    int32_t nValue1;
    int32_t nValue2;
    uint8_t byStationData[240];
    int32_t nState;
    int32_t nValue3;
    uint8_t byFlag;
    uint8_t reserved[119];
};
static_assert(sizeof(QX_STORAGE_STATION_CFG) == 396 && offsetof(QX_STORAGE_STATION_CFG, nState) == 268 &&
                  offsetof(QX_STORAGE_STATION_CFG, byFlag) == 276,
              "storage station");

// The backup video format: its first seven bytes are the device's.
#pragma pack(push, 1)
struct QXDEV_BACKUP_VIDEO_FORMAT {
    uint8_t byFormat;
    uint32_t dwValue;
    uint16_t wValue;
    uint8_t reserved[505];
};
#pragma pack(pop)
static_assert(sizeof(QXDEV_BACKUP_VIDEO_FORMAT) == 512, "backup video format");

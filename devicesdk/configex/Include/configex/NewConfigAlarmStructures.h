// Public structures of the newer alarm configurations the older records do
// not cover: alarm decoders, panorama switch and lost focus, ACC power-off,
// explosion-proof, RAID and fire alarms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/NewConfigSdk.h"

static_assert(offsetof(QX_ALARMDEC_CFG, stSect) == 76 && offsetof(QX_ALARMDEC_CFG, stuInputs) == 1252 &&
                  sizeof(QX_ALARMDEC_CFG) == 6816,
              "alarm decoder");

static_assert(sizeof(QX_CHANNEL_EVENT_ITEM) == 1540, "channel event");

struct __ALARM_PANORAMA_SWITCH_CFG {
    int32_t nAlarmChnNum;
    QX_CHANNEL_EVENT_ITEM stuAlarm[16];
};
static_assert(sizeof(__ALARM_PANORAMA_SWITCH_CFG) == 24644, "panorama switch");

struct __ALARM_LOST_FOCUS_CFG {
    int32_t nAlarmChnNum;
    QX_CHANNEL_EVENT_ITEM stuAlarm[16];
};
static_assert(sizeof(__ALARM_LOST_FOCUS_CFG) == 24644, "lost focus");

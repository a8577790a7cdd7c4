// The legacy records of the wireless (infrared) alarm inputs and of the
// video matrix outputs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/DeviceConfigSdk.h"

// Fixes the layout of the wireless alarm and video matrix records at compile time, with their
// entry counts.
const int QX_INFRARED_ENTRIES = 16;

static_assert(sizeof(QX_INFRARED_NAME_PAIR) == 160, "paired names");

// The weekly schedule takes 1176 bytes, so 188 + 1176 = 1364; the 436 bytes left for struHandle
// are fewer than the 956 of the wired alarm inputs.
static_assert(sizeof(QX_INFRARED_ALARM_CFG) == 1800 && offsetof(QX_INFRARED_ALARM_CFG, stSect) == 188 &&
                  offsetof(QX_INFRARED_ALARM_CFG, struHandle) == 1364,
              "wireless alarm input");

// 16 name pairs of 160 bytes take 2560, so the second list ends at 5127 and one byte is left
// before the inputs.
static_assert(offsetof(QX_INFRARED_CFG, struSecondList) == 2567 && offsetof(QX_INFRARED_CFG, struAlarmIn) == 5128 &&
                  sizeof(QX_INFRARED_CFG) == 5128 + 16 * 1800 + 256,
              "wireless alarms");

const int QX_MATRIX_OUTPUTS = 16;

static_assert(sizeof(QX_VIDEO_MATRIX_OUTPUT) == 32, "matrix output");

static_assert(sizeof(QXDEV_VIDEO_MATRIX_CFG) == 8 + 16 * 32 + 128, "video matrix");

// The legacy records of the wireless (infrared) alarm inputs and of the
// video matrix outputs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "config/LegacyTimeSection.h"
#include "devicesdk/LegacyPeripheralStructuresSdk.h"

const int QX_INFRARED_ENTRIES = 16;

static_assert(sizeof(QX_INFRARED_NAME_PAIR) == 160, "paired names");

// One wireless alarm input; the values and texts are the device's, carried as they are.
struct QX_INFRARED_ALARM_CFG {
    int32_t nValueA;
    char szTextA[64];
    int32_t nValueB;
    int32_t nValueC;
    char szTextB[64];
    int32_t nValueD;
    int32_t nValueE;
    int32_t nValueF;
    int32_t nValueG;
    uint8_t reserved0[32];
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved1[96];
};
static_assert(sizeof(QX_INFRARED_ALARM_CFG) == 1800 && offsetof(QX_INFRARED_ALARM_CFG, stSect) == 188 &&
                  offsetof(QX_INFRARED_ALARM_CFG, struHandle) == 1364,
              "wireless alarm input");

struct QX_INFRARED_CFG {
    uint32_t dwSize;
    uint8_t byAlarmInNum;
    uint8_t byFirstListNum;
    QX_INFRARED_NAME_PAIR struFirstList[QX_INFRARED_ENTRIES];
    uint8_t bySecondListNum;
    QX_INFRARED_NAME_PAIR struSecondList[QX_INFRARED_ENTRIES];
    QX_INFRARED_ALARM_CFG struAlarmIn[QX_INFRARED_ENTRIES];
    uint8_t reserved[256];
};
static_assert(offsetof(QX_INFRARED_CFG, struSecondList) == 2567 && offsetof(QX_INFRARED_CFG, struAlarmIn) == 5128 &&
                  sizeof(QX_INFRARED_CFG) == 5128 + 16 * 1800 + 256,
              "wireless alarms");

const int QX_MATRIX_OUTPUTS = 16;

static_assert(sizeof(QX_VIDEO_MATRIX_OUTPUT) == 32, "matrix output");

static_assert(sizeof(QXDEV_VIDEO_MATRIX_CFG) == 8 + 16 * 32 + 128, "video matrix");

// The caller's records of the alarm event log. Both travel whole to the
// outside library, which writes the log into the buffer the output names;
// the bridge reads that buffer's address and size at the offsets below.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceLogSdk.h"
#include "devicesdk/PosSdk.h"

static_assert(sizeof(tagNET_IN_GET_ALARM_EVENT_LOG) == 8, "the event log input's size");
static_assert(sizeof(tagNET_OUT_GET_ALARM_EVENT_LOG) == 24, "the event log output's size");
static_assert(offsetof(tagNET_OUT_GET_ALARM_EVENT_LOG, byAlarmData) == 8, "where the bridge reads the buffer");
static_assert(offsetof(tagNET_OUT_GET_ALARM_EVENT_LOG, nMaxDataLen) == 16, "where the bridge reads its size");

// The alarm schedule of the legacy configuration (every alarm kind of a
// device with its weekly schedule and handling), the audio-detection record,
// and the event-handler block the devices keep behind each alarm entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"

const int QX_MAX_ALARM_IN = 16;
const int QX_MAX_VIDEO_IN = 16;

static_assert(sizeof(tagEVENT_HANDLER) == 248 && offsetof(tagEVENT_HANDLER, PtzLink) == 24 &&
                  offsetof(tagEVENT_HANDLER, bRecordEn) == 152 && offsetof(tagEVENT_HANDLER, bAction7En) == 192 &&
                  offsetof(tagEVENT_HANDLER, dwValueEx) == 200 && offsetof(tagEVENT_HANDLER, bMMSEn) == 224 &&
                  offsetof(tagEVENT_HANDLER, dwTourHigh) == 228 && offsetof(tagEVENT_HANDLER, byEmailType) == 232,
              "event handler block");

static_assert(sizeof(QX_ALARMIN_CFG) == 1616 && offsetof(QX_ALARMIN_CFG, struHandle) == 1180, "alarm input");

static_assert(sizeof(QX_MOTION_DETECT_CFG) == 2644 && offsetof(QX_MOTION_DETECT_CFG, byDetected) == 8 &&
                  offsetof(QX_MOTION_DETECT_CFG, struHandle) == 2208,
              "motion detection");

static_assert(sizeof(QX_VIDEO_LOST_CFG) == 1616, "video loss");

static_assert(sizeof(QX_BLIND_CFG) == 1616, "camera blinding");

static_assert(sizeof(QX_DISK_ALARM_CFG) == 3 * 1616 && offsetof(QX_DISK_ALARM_CFG, byLowCapEn) == 1616,
              "disk alarms");

static_assert(sizeof(QX_NETBROKEN_ALARM_CFG) == 440 && offsetof(QX_NETBROKEN_ALARM_CFG, struHandle) == 4,
              "network disconnection");

static_assert(sizeof(QXDEV_ALARM_SCHEDULE) == 4 + 16 * (1616 * 2 + 2644 + 1616 * 2) + 3 * 1616 + 440,
              "alarm schedule");

static_assert(sizeof(QX_AUDIO_DETECT_INFO) == 1752, "audio detection channel");

static_assert(sizeof(QX_AUDIO_DETECT_CFG) == 8 + 16 * 1752 + 256, "audio detection");

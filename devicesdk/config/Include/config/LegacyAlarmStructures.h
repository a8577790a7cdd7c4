// The legacy binary records of the alarm and detection settings of one
// channel: alarm inputs, disk alarms, network loss, address collisions, video
// loss, blinding and motion detection.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"

// Stops the build when an SDK alarm record no longer has the size and offsets of its legacy binary
// form; nothing here runs, and besides these checks there is only the side length of the motion
// region.
static_assert(sizeof(QX_ALARMIN_CFG_EX) == 2136 && offsetof(QX_ALARMIN_CFG_EX, stSect) == 4 &&
                  offsetof(QX_ALARMIN_CFG_EX, stHandle) == 1180,
              "alarm input record");

static_assert(sizeof(QX_DISK_ALARM_PART_EX) == 2136 && offsetof(QX_DISK_ALARM_PART_EX, stHandle) == 1180,
              "disk alarm record");

// Three parts of 2136 bytes lie end to end, so they start at 0, 2136 and 4272 and fill 6408 bytes.
static_assert(sizeof(QX_DISK_ALARM_CFG_EX) == 6408 && offsetof(QX_DISK_ALARM_CFG_EX, stLowSpace) == 2136 &&
                  offsetof(QX_DISK_ALARM_CFG_EX, stDiskError) == 4272,
              "disk alarms");

static_assert(sizeof(QX_NETBROKEN_ALARM_CFG_EX) == 960 && offsetof(QX_NETBROKEN_ALARM_CFG_EX, stHandle) == 4,
              "network loss alarm");

// From stHandle to the end there are 1540 bytes, against 956 in the network loss record, so the
// two tails are not interchangeable.
static_assert(sizeof(__ALARM_IP_COLLISION_CFG) == 1544 && offsetof(__ALARM_IP_COLLISION_CFG, stHandle) == 4,
              "address collision alarm");

static_assert(sizeof(__ALARM_MAC_COLLISION_CFG) == 1544 && offsetof(__ALARM_MAC_COLLISION_CFG, stHandle) == 4,
              "hardware address collision alarm");

static_assert(sizeof(QX_VIDEO_LOST_CFG_EX) == 2136 && offsetof(QX_VIDEO_LOST_CFG_EX, stHandle) == 1180,
              "video loss alarm");

static_assert(sizeof(QX_BLIND_CFG_EX) == 2136 && offsetof(QX_BLIND_CFG_EX, stHandle) == 1180, "blinding alarm");

const int QX_MOTION_GRID = 32;

// The region takes 32 * 32 = 1024 bytes from offset 8 and ends at 1032; 7 days of 6 sections of 28
// bytes add 1176, which puts stHandle at 2208.
static_assert(sizeof(QX_MOTION_DETECT_CFG_EX) == 3164 && offsetof(QX_MOTION_DETECT_CFG_EX, byRegion) == 8 &&
                  offsetof(QX_MOTION_DETECT_CFG_EX, stSect) == 1032 &&
                  offsetof(QX_MOTION_DETECT_CFG_EX, stHandle) == 2208,
              "motion detection");

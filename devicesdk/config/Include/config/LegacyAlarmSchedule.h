// The alarm schedule of the legacy configuration (every alarm kind of a
// device with its weekly schedule and handling), the audio-detection record,
// and the event-handler block the devices keep behind each alarm entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "config/LegacyTimeSection.h"
#include "devicesdk/LegacyAlarmScheduleSdk.h"

const int QX_MAX_ALARM_IN = 16;
const int QX_MAX_VIDEO_IN = 16;

// The device's handling of one alarm entry (248 bytes, little-endian).
// The eleven action enables are 0 or 1.
struct tagEVENT_HANDLER {
    uint32_t dwRecord; // bit j: channel j records
    uint32_t dwRecLatch;
    uint32_t dwTour; // channels 0-31
    uint32_t dwSnapShot;
    uint32_t dwAlarmOut;
    uint32_t dwAOLatch;
    QX_PTZ_LINK PtzLink[16];
    uint32_t bRecordEn;
    uint32_t bTourEn;
    uint32_t bSnapEn;
    uint32_t bAlarmOutEn;
    uint32_t bPtzEn;
    uint32_t bTipEn;
    uint32_t bMailEn;
    uint32_t bAction0En;
    uint32_t bBeepEn;
    uint32_t bVoiceEn;
    uint32_t bAction7En;
    uint32_t dwUnused;
    uint32_t dwValueEx;
    uint32_t bMatrixEn; // low byte read
    uint32_t bLogEn;    // low byte read
    uint32_t dwEventLatch; // dejitter
    uint32_t bMessageToNetEn; // low byte read
    uint32_t dwChannelsEx;
    uint8_t bMMSEn;
    uint8_t byFlagEx;
    uint8_t bySnapshotPeriod;
    uint8_t byUnused;
    uint32_t dwTourHigh; // channels 32-63
    uint8_t byEmailType; // 1 video, 0 picture
    uint8_t byEmailMaxLength; // kilobytes
    uint8_t byEmailMaxTime;
    uint8_t reserved[13];
};
static_assert(sizeof(tagEVENT_HANDLER) == 248 && offsetof(tagEVENT_HANDLER, PtzLink) == 24 &&
                  offsetof(tagEVENT_HANDLER, bRecordEn) == 152 && offsetof(tagEVENT_HANDLER, bAction7En) == 192 &&
                  offsetof(tagEVENT_HANDLER, dwValueEx) == 200 && offsetof(tagEVENT_HANDLER, bMMSEn) == 224 &&
                  offsetof(tagEVENT_HANDLER, dwTourHigh) == 228 && offsetof(tagEVENT_HANDLER, byEmailType) == 232,
              "event handler block");

struct QX_ALARMIN_CFG {
    uint8_t byAlarmType; // 0 normally closed, 1 normally open
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
};
static_assert(sizeof(QX_ALARMIN_CFG) == 1616 && offsetof(QX_ALARMIN_CFG, struHandle) == 1180, "alarm input");

struct QX_MOTION_DETECT_CFG {
    uint8_t byMotionEn;
    uint16_t wSenseLevel;
    uint16_t wMotionRow;
    uint16_t wMotionCol;
    uint8_t byDetected[32][32]; // [row][column], 1 = watched
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
};
static_assert(sizeof(QX_MOTION_DETECT_CFG) == 2644 && offsetof(QX_MOTION_DETECT_CFG, byDetected) == 8 &&
                  offsetof(QX_MOTION_DETECT_CFG, struHandle) == 2208,
              "motion detection");

struct QX_VIDEO_LOST_CFG {
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
};
static_assert(sizeof(QX_VIDEO_LOST_CFG) == 1616, "video loss");

struct QX_BLIND_CFG {
    uint8_t byBlindEnable;
    uint8_t byBlindLevel;
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
};
static_assert(sizeof(QX_BLIND_CFG) == 1616, "camera blinding");

// The three disk alarms, each laid out as a blinding record; their
// schedules are neither read nor written.
struct QX_DISK_ALARM_CFG {
    uint8_t byNoDiskEn;
    uint8_t reserved1;
    tagQX_TSECT stNDSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struNDHandle;
    uint8_t reserved2[96];

    uint8_t byLowCapEn;
    uint8_t byLowerLimit;
    tagQX_TSECT stLCSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struLCHandle;
    uint8_t reserved3[96];

    uint8_t byDiskErrEn;
    uint8_t bDiskNum; // the disk-error setting of configuration type 263
    tagQX_TSECT stEDSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struEDHandle;
    uint8_t reserved4[96];
};
static_assert(sizeof(QX_DISK_ALARM_CFG) == 3 * 1616 && offsetof(QX_DISK_ALARM_CFG, byLowCapEn) == 1616,
              "disk alarms");

static_assert(sizeof(QX_NETBROKEN_ALARM_CFG) == 440 && offsetof(QX_NETBROKEN_ALARM_CFG, struHandle) == 4,
              "network disconnection");

struct QXDEV_ALARM_SCHEDULE {
    uint32_t dwSize;
    QX_ALARMIN_CFG struLocalAlmIn[QX_MAX_ALARM_IN];
    QX_ALARMIN_CFG struNetAlmIn[QX_MAX_ALARM_IN];
    QX_MOTION_DETECT_CFG struMotion[QX_MAX_VIDEO_IN];
    QX_VIDEO_LOST_CFG struVideoLost[QX_MAX_VIDEO_IN];
    QX_BLIND_CFG struBlind[QX_MAX_VIDEO_IN];
    QX_DISK_ALARM_CFG struDiskAlarm;
    QX_NETBROKEN_ALARM_CFG struNetBrokenAlarm;
};
static_assert(sizeof(QXDEV_ALARM_SCHEDULE) == 4 + 16 * (1616 * 2 + 2644 + 1616 * 2) + 3 * 1616 + 440,
              "alarm schedule");

// One audio-detection channel: the device's three settings, 128 bytes this
// module leaves alone, the schedule and the handling.
struct QX_AUDIO_DETECT_INFO {
    int32_t nSettings[3];
    uint8_t byUnfilled[128];
    tagQX_TSECT stSect[QX_WEEK_DAYS][QX_DAY_SECTIONS];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
};
static_assert(sizeof(QX_AUDIO_DETECT_INFO) == 1752, "audio detection channel");

struct QX_AUDIO_DETECT_CFG {
    uint32_t dwSize;
    int32_t nChannelCount; // at most 16
    QX_AUDIO_DETECT_INFO stAudioInfo[16];
    uint8_t reserved[256];
};
static_assert(sizeof(QX_AUDIO_DETECT_CFG) == 8 + 16 * 1752 + 256, "audio detection");

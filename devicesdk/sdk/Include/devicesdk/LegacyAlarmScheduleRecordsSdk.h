/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYALARMSCHEDULERECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYALARMSCHEDULERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyAlarmScheduleSdk.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct QX_ALARMIN_CFG {
    uint8_t byAlarmType; /* 0 normally closed, 1 normally open */
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_ALARMIN_CFG;

typedef struct QX_MOTION_DETECT_CFG {
    uint8_t byMotionEn;
    uint16_t wSenseLevel;
    uint16_t wMotionRow;
    uint16_t wMotionCol;
    uint8_t byDetected[32][32]; /* [row][column], 1 = watched */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_MOTION_DETECT_CFG;

typedef struct QX_VIDEO_LOST_CFG {
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_VIDEO_LOST_CFG;

typedef struct QX_BLIND_CFG {
    uint8_t byBlindEnable;
    uint8_t byBlindLevel;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_BLIND_CFG;

/* The three disk alarms, each laid out as a blinding record; their
 * schedules are neither read nor written. */
typedef struct QX_DISK_ALARM_CFG {
    uint8_t byNoDiskEn;
    uint8_t reserved1;
    tagQX_TSECT stNDSect[7][6];
    QX_MSG_HANDLE struNDHandle;
    uint8_t reserved2[96];

    uint8_t byLowCapEn;
    uint8_t byLowerLimit;
    tagQX_TSECT stLCSect[7][6];
    QX_MSG_HANDLE struLCHandle;
    uint8_t reserved3[96];

    uint8_t byDiskErrEn;
    uint8_t bDiskNum; /* the disk-error setting of configuration type 263 */
    tagQX_TSECT stEDSect[7][6];
    QX_MSG_HANDLE struEDHandle;
    uint8_t reserved4[96];
} QX_DISK_ALARM_CFG;

typedef struct QXDEV_ALARM_SCHEDULE {
    uint32_t dwSize;
    QX_ALARMIN_CFG struLocalAlmIn[16];
    QX_ALARMIN_CFG struNetAlmIn[16];
    QX_MOTION_DETECT_CFG struMotion[16];
    QX_VIDEO_LOST_CFG struVideoLost[16];
    QX_BLIND_CFG struBlind[16];
    QX_DISK_ALARM_CFG struDiskAlarm;
    QX_NETBROKEN_ALARM_CFG struNetBrokenAlarm;
} QXDEV_ALARM_SCHEDULE;

/* One audio-detection channel: the device's three settings, 128 bytes this
 * module leaves alone, the schedule and the handling. */
typedef struct QX_AUDIO_DETECT_INFO {
    int32_t nSettings[3];
    uint8_t byUnfilled[128];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_AUDIO_DETECT_INFO;

typedef struct QX_AUDIO_DETECT_CFG {
    uint32_t dwSize;
    int32_t nChannelCount; /* at most 16 */
    QX_AUDIO_DETECT_INFO stAudioInfo[16];
    uint8_t reserved[256];
} QX_AUDIO_DETECT_CFG;

/* The device's handling of one alarm entry (248 bytes, little-endian).
 * The eleven action enables are 0 or 1. */
typedef struct tagEVENT_HANDLER {
    uint32_t dwRecord; /* bit j: channel j records */
    uint32_t dwRecLatch;
    uint32_t dwTour; /* channels 0-31 */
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
    uint32_t bMatrixEn; /* low byte read */
    uint32_t bLogEn;    /* low byte read */
    uint32_t dwEventLatch; /* dejitter */
    uint32_t bMessageToNetEn; /* low byte read */
    uint32_t dwChannelsEx;
    uint8_t bMMSEn;
    uint8_t byFlagEx;
    uint8_t bySnapshotPeriod;
    uint8_t byUnused;
    uint32_t dwTourHigh; /* channels 32-63 */
    uint8_t byEmailType; /* 1 video, 0 picture */
    uint8_t byEmailMaxLength; /* kilobytes */
    uint8_t byEmailMaxTime;
    uint8_t reserved[13];
} tagEVENT_HANDLER;

#endif /* STROVIN_DEVICESDK_LEGACYALARMSCHEDULERECORDSSDK_H */

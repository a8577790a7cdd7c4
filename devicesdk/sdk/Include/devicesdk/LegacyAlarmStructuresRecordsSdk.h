/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESRECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct QX_ALARMIN_CFG_EX {
    uint8_t bySensorType; /* 0 normally closed, 1 normally open */
    uint8_t byEnable;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_ALARMIN_CFG_EX;

/* One disk alarm; the lower limit belongs to the low-space alarm only. */
typedef struct QX_DISK_ALARM_PART_EX {
    uint8_t byEnable;
    uint8_t byLowerLimit;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_DISK_ALARM_PART_EX;

typedef struct QX_DISK_ALARM_CFG_EX {
    QX_DISK_ALARM_PART_EX stNoDisk;
    QX_DISK_ALARM_PART_EX stLowSpace;
    QX_DISK_ALARM_PART_EX stDiskError;
} QX_DISK_ALARM_CFG_EX;

typedef struct QX_VIDEO_LOST_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved[3];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_VIDEO_LOST_CFG_EX;

typedef struct QX_BLIND_CFG_EX {
    uint8_t byEnable;
    uint8_t byLevel;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_BLIND_CFG_EX;

typedef struct QX_MOTION_DETECT_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved;
    uint16_t wLevel;
    uint16_t wRows;
    uint16_t wCols;
    uint8_t byRegion[32][32]; /* [row][column], 1 = detect */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_MOTION_DETECT_CFG_EX;

#endif /* STROVIN_DEVICESDK_LEGACYALARMSTRUCTURESRECORDSSDK_H */

/* Records that the exports of the extended configuration family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGALARMSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGALARMSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* Command 52: one alarm decoder with its eight inputs' handlers. */
typedef struct QX_ALARMDEC_CFG {
    uint32_t dwValue1; /* the device's bytes 0-3 */
    uint32_t dwValue2; /* and 4-7 */
    uint8_t byDevice[32]; /* the device's bytes 8-39 */
    uint8_t byFilled[32]; /* 0xFF */
    int32_t nInputNum;   /* 8 */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuInputs[8];
    uint8_t reserved0[2720];
    int32_t nInputNum2; /* 8 */
    uint8_t reserved1[120];
} QX_ALARMDEC_CFG;

/* Commands 50 and 51: per channel, up to 16. */
typedef struct QX_CHANNEL_EVENT_ITEM {
    int32_t bEnable;
    uint8_t reserved0[20];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuHandle;
} QX_CHANNEL_EVENT_ITEM;

/* Command 89: the ACC power-off alarm. */
typedef struct _QXDEV_ACC_POWEROFF_CFG {
    int32_t bEnable;
    int32_t nDelayTime; /* the device's second ACC setting */
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_ACC_POWEROFF_CFG;

/* Commands 90, 104 and 105: one enable word and its handler. */
typedef struct _QXDEV_EXPLOSION_PROOF_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_EXPLOSION_PROOF_CFG;

typedef struct _QXDEV_RAID_EVENT_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_RAID_EVENT_CFG;

typedef struct QXDEV_FIRE_ALARM_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} QXDEV_FIRE_ALARM_CFG;

#endif /* STROVIN_DEVICESDK_NEWCONFIGALARMSTRUCTURESSDK_H */

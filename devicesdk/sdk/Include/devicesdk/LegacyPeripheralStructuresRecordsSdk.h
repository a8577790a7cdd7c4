/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESRECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/LegacyPeripheralStructuresSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* One wireless alarm input; the values and texts are the device's, carried as they are. */
typedef struct QX_INFRARED_ALARM_CFG {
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
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved1[96];
} QX_INFRARED_ALARM_CFG;

typedef struct QX_INFRARED_CFG {
    uint32_t dwSize;
    uint8_t byAlarmInNum;
    uint8_t byFirstListNum;
    QX_INFRARED_NAME_PAIR struFirstList[16];
    uint8_t bySecondListNum;
    QX_INFRARED_NAME_PAIR struSecondList[16];
    QX_INFRARED_ALARM_CFG struAlarmIn[16];
    uint8_t reserved[256];
} QX_INFRARED_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESRECORDSSDK_H */

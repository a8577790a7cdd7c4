/* Records that the exports of the extended configuration family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* Command 72: static detection of one channel. Older devices' callers know
 * the layout without its last 68 bytes. */
typedef struct QX_STATIC_DETECT_CFG_EX {
    uint8_t byEnable;
    uint8_t byStaticSetting;
    uint16_t wSenseLevel;
    uint16_t wRegionRow;
    uint16_t wRegionCol;
    uint8_t byDetected[32][32];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
    uint32_t dwStaticSetting;
    uint8_t reserved[64];
} QX_STATIC_DETECT_CFG_EX;

#endif /* STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H */

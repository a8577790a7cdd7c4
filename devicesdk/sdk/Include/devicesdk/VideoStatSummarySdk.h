/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOSTATSUMMARYSDK_H
#define STROVIN_DEVICESDK_VIDEOSTATSUMMARYSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_VIDEOSTAT_SUBTOTAL {
    int nTotal;
    int nHour;
    int nToday;
    int nTotalInTimeSection;
    char reserved[252];
} tagNET_VIDEOSTAT_SUBTOTAL;

typedef struct tagNET_VIDEOSTAT_SUMMARY {
    int nChannel;
    char szRuleName[32];
    NET_TIME_EX stuTime; /* UTC */
    tagNET_VIDEOSTAT_SUBTOTAL stuEnteredSubtotal;
    tagNET_VIDEOSTAT_SUBTOTAL stuExitedSubtotal;
} tagNET_VIDEOSTAT_SUMMARY;

#endif /* STROVIN_DEVICESDK_VIDEOSTATSUMMARYSDK_H */

/* Records of the intelligent family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_REQTRAFFICFLUXSTATSDK_H
#define STROVIN_DEVICESDK_REQTRAFFICFLUXSTATSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalysisStatisticsRecordsSdk.h"

/* One statistics push as the subscriber's callback gets it. */
typedef struct tagALARM_TRAFFIC_FLUX_STAT_INFO {
    char reserved[176];
    int nStatisticsCount;
    tagQX_TRAFFICFLOWSTAT stuStatistics[8];
    int nReserved;
} tagALARM_TRAFFIC_FLUX_STAT_INFO;

#endif /* STROVIN_DEVICESDK_REQTRAFFICFLUXSTATSDK_H */

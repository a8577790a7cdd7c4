/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DETECTEDOBJECTSSDK_H
#define STROVIN_DEVICESDK_DETECTEDOBJECTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalysisStatisticsRecordsSdk.h"

typedef struct tagNET_TRAFFICFLOWSTATINFO {
    tagQX_TRAFFICFLOWSTAT stuTrafficFlowStat;
    double dBackOfQueue;
    int nReserved;
    int emRank; /* 1 "Rapid" .. 4 "Branch" */
    int nState;
} tagNET_TRAFFICFLOWSTATINFO;

typedef struct tagNET_BULLET_HOLES_INFO {
    int nObjectID;
    char szObjectType[128];
    QX_RECT stuBoundingBox;
    QX_POINT stuCenter;
    int nSequence;
    int nScore;
    char byReserved[64];
} tagNET_BULLET_HOLES_INFO;

#endif /* STROVIN_DEVICESDK_DETECTEDOBJECTSSDK_H */

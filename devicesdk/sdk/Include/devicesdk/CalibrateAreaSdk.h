/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CALIBRATEAREASDK_H
#define STROVIN_DEVICESDK_CALIBRATEAREASDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

/* One measuring staff: a segment, its length and its orientation
 * (1 "Horizontal", 2 "Vertical", 3 "Any", 4 "Cross"). */
typedef struct tagCFG_STAFF {
    tagCFG_POLYLINE stuStartLocation;
    tagCFG_POLYLINE stuEndLocation;
    float nLenth;
    int emType;
} tagCFG_STAFF;

typedef struct tagCFG_CALIBRATEAREA_INFO {
    int nLinePoint;
    tagCFG_POLYLINE stuLine[20];
    float fLenth;
    int nAreaPoint;
    tagCFG_POLYGON stuArea[20];
    int nStaffNum;
    tagCFG_STAFF stuStaffs[20];
    int emType;    /* "Groud", "Horizontal", "Vertical", "Any" */
    int emMethod;  /* "Scene", "Lane", "Plate" */
} tagCFG_CALIBRATEAREA_INFO;

#endif /* STROVIN_DEVICESDK_CALIBRATEAREASDK_H */

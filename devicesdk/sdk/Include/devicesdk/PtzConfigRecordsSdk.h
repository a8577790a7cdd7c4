/* Records that the exports of the configuration codec and JSON-RPC request
 * families take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_PTZCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_PTZCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/CfgShapesSdk.h"

typedef struct tagCFG_PTZ_PER_AUTOMOVE_INFO {
    int bEnable;
    tagCFG_TIME_SCHEDULE stuTimeSchedule;
    int emFunction; /* tagEM_CFG_AUTOMOVE_FUNCTION */
    int nTourId;
    int nPatternId;
    int nPresetId;
    int nScanId;
    int bAutoHoming;
    int nAutoHomingTime;
    int bSnapshotEnable;
    int nSnapshotDelayTime;
} tagCFG_PTZ_PER_AUTOMOVE_INFO;

typedef struct tagCFG_PTZ_AUTOMOVE_INFO {
    tagCFG_PTZ_PER_AUTOMOVE_INFO stuPerInfo[32];
    int nConfigNum;
} tagCFG_PTZ_AUTOMOVE_INFO;

typedef struct tagCFG_PTZ_AUTOMOVE_LIST {
    tagCFG_PTZ_AUTOMOVE_INFO* pstuPtzAutoMove;
    int nMaxPtzNum;
    int nRetPtzNum; /* channels in the device's table, beyond the capacity too */
} tagCFG_PTZ_AUTOMOVE_LIST;

typedef struct tagCFG_PRIVACY_MASKING {
    int bEnable;
    float fPosition[3];
    char byReserved1[32];
    int emShapeType; /* 0 none, 1 rectangle, 2 polygon */
    QX_RECT_REGION stuRect;
    int nPolygonPoint;
    tagCFG_POLYLINE stuPolygon[20];
    AV_CFG_Color stuColor; /* read only when its size member is already 20 */
    int emMosaicType;      /* 1..5: mosaic grades 0, 8, 16, 24, 32 */
    char byReserved2[4];
} tagCFG_PRIVACY_MASKING;

typedef struct tagCFG_PRIVACY_MASKING_INFO {
    int nMaskingNum;
    tagCFG_PRIVACY_MASKING stuMasking[64];
} tagCFG_PRIVACY_MASKING_INFO;

#endif /* STROVIN_DEVICESDK_PTZCONFIGRECORDSSDK_H */

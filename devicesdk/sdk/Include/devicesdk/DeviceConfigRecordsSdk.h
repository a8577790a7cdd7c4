/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* Seven day rows and a holiday row of six sections each. */
typedef struct tagNET_YUEQING_SUPPLYLIGHTING_INFO {
    uint32_t dwSize;
    int bTimeEnable;
    int bManualEnable;
    tagQX_TSECT stuTimeSection[8][6];
} tagNET_YUEQING_SUPPLYLIGHTING_INFO;

/* `emTextAlign` 1..9 number the device's alignment codes 0, 1, 16, 17, 2, 32,
 * 64, 128, 256; 0 any other code. */
typedef struct tagNET_OSD_NUMBER_PLAN {
    int nPlanID;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    int emTextAlign;
    tagNET_RECT stuRect;
    int bShowEnterNum;
    int bShowExitNum;
    unsigned char byReserved[128];
} tagNET_OSD_NUMBER_PLAN;

typedef struct tagNET_OSD_NUMBER_STATPLAN {
    uint32_t dwSize;
    int nPlanNum;
    tagNET_OSD_NUMBER_PLAN stuPlan[32];
} tagNET_OSD_NUMBER_STATPLAN;

#endif /* STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H */

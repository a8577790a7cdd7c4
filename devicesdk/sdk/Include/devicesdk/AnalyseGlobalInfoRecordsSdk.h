/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H
#define STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CalibrateAreaSdk.h"

typedef struct tagCFG_CALIBRATEAREA_GROUP_INFO {
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
} tagCFG_CALIBRATEAREA_GROUP_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H */

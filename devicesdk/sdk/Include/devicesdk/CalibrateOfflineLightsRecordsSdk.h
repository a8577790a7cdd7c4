/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSRECORDSSDK_H
#define STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CalibrateAreaSdk.h"

typedef struct CFG_ANALYSECALIBRATE_SCENE_INFO {
    int nSceneID;
    int nPtzPresetID;
    int bCalibrateAreaEnable;
    int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int nPan;   /* 0..3600 */
    int nTilt;
    int nZoom;  /* 0..128 */
} CFG_ANALYSECALIBRATE_SCENE_INFO;

/* The caller's scene array with its capacity; the count read or to write. */
typedef struct CFG_ANALYSECALIBRATE_INFO {
    int nMaxSceneNum;
    int nRetSceneNum;
    CFG_ANALYSECALIBRATE_SCENE_INFO* pstuScene;
} CFG_ANALYSECALIBRATE_INFO;

#endif /* STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSRECORDSSDK_H */

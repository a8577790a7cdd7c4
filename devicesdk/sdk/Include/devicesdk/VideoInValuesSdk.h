/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINVALUESSDK_H
#define STROVIN_DEVICESDK_VIDEOINVALUESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

/* `emBacklightMode` 1 off, 2 compensation (`emBacklightType` 1 whole
 * picture, 2 region), 3 wide dynamic range, 4 glare inhibition, 5 second
 * wide-dynamic mode. */
typedef struct tagNET_VIDEOIN_BACKLIGHT_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emBacklightMode;
    int emBacklightType;
    tagNET_RECT stuBacklightRegion;
    int nWideDynamicRange;
    int nGlareInhibition;
} tagNET_VIDEOIN_BACKLIGHT_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOINVALUESSDK_H */

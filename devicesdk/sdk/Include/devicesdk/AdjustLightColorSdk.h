/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ADJUSTLIGHTCOLORSDK_H
#define STROVIN_DEVICESDK_ADJUSTLIGHTCOLORSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_ADJUST_LIGHT_LEVEL {
    int emType;  /* VideoAnalyse::s_strAdjustLightType */
    int emTime;  /* VideoAnalyse::s_strAdjustLightTime */
    int nLevel;
} CFG_ADJUST_LIGHT_LEVEL;

typedef struct tagCFG_ADJUST_LIGHT_COLOR {
    int nMode;
    int bEnable;
    int nLevel;
    int bVideoEnable;
    CFG_ADJUST_LIGHT_LEVEL stuLevelSeparate[4];
} tagCFG_ADJUST_LIGHT_COLOR;

#endif /* STROVIN_DEVICESDK_ADJUSTLIGHTCOLORSDK_H */

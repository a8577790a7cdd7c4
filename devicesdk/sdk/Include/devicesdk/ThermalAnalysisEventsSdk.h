/* Records that the exports of the event family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H
#define STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

typedef struct tagNET_FIREWARNING_ENTRY {
    int nPresetId;
    tagNET_RECT stuBoundingBox;
    int emTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nPosition[3]; /* "Postion" */
    uint8_t byReserved1[32];
    float fAltitude;
    uint8_t byReserved2[208];
} tagNET_FIREWARNING_ENTRY;

typedef struct tagNET_MAN_STAND_ENTRY {
    int16_t nCenter[2];
    uint8_t byReserved[128];
} tagNET_MAN_STAND_ENTRY;

typedef struct tagNET_MAN_NUM_ENTRY {
    QX_RECT stuBoundingBox;
    int nStature;
    uint8_t byReserved[132];
} tagNET_MAN_NUM_ENTRY;

#endif /* STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H */

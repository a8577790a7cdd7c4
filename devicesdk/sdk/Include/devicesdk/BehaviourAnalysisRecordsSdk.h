/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H
#define STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* A point list: how many points were kept, then the points in their
 * elements' places. */
typedef struct tagNET_POLY_POINTS {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_POLY_POINTS;

#endif /* STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H */

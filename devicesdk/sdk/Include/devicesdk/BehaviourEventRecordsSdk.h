/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* One track: its point count, then its points. */
typedef struct tagNET_TRACK_LINE {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_TRACK_LINE;

#endif /* STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H */

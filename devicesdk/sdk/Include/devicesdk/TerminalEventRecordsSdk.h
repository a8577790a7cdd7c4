/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CITIZEN_IMAGE_INFO {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    uint8_t byReserved[256];
} tagNET_CITIZEN_IMAGE_INFO;

typedef struct tagNET_MAN_STAND_LIST_INFO {
    QX_POINT stuCenter;
    uint8_t bReserved[128];
} tagNET_MAN_STAND_LIST_INFO;

typedef struct tagNET_MAN_NUM_LIST_INFO {
    QX_RECT stuBoudingBox;
    int nStature;
    uint8_t bReserved[124];
} tagNET_MAN_NUM_LIST_INFO;

#endif /* STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H */

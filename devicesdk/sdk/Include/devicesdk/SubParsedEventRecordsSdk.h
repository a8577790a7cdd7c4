/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CAR_WEIGTH_INFO {
    unsigned int nAxleNum; /* at most 8 */
    uint32_t nMaxDistance;
    uint32_t nAxleWeight[8];
    uint32_t nAxleLength[7];
    uint32_t nOverWeight;
} tagNET_CAR_WEIGTH_INFO;

typedef struct tagNET_JUNCTION_CARD_INFO {
    char szCardNumber[36];
    uint8_t bReserved[32];
} tagNET_JUNCTION_CARD_INFO;

#endif /* STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H */

/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DECODERTYPESSDK_H
#define STROVIN_DEVICESDK_DECODERTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* Screen control by record (split type -1); versioned, size first. */
typedef struct tagQX_CTRL_DECTV_SCREEN {
    uint32_t dwSize;
    int nSplitType;
    uint8_t* pEncoderChannel;
    uint8_t byGroupNo;
    uint8_t byReserved[3];
    int emDisplayType; /* 2 picture-in-picture */
} tagQX_CTRL_DECTV_SCREEN;

#endif /* STROVIN_DEVICESDK_DECODERTYPESSDK_H */

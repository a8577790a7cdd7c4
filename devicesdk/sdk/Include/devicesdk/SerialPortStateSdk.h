/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SERIALPORTSTATESDK_H
#define STROVIN_DEVICESDK_SERIALPORTSTATESDK_H

#include "devicesdk/SdkBase.h"

typedef struct QX_COMM_STATE {
    int32_t uBeOpened;  /* 1 when the port is open */
    int32_t uBaudRate;
    int32_t uDataBites;
    int32_t uStopBits;
    int32_t uParity;
    int32_t bReserved[8];
} QX_COMM_STATE;

#endif /* STROVIN_DEVICESDK_SERIALPORTSTATESDK_H */

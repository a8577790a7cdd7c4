/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_WINDOWMANAGERTYPESSDK_H
#define STROVIN_DEVICESDK_WINDOWMANAGERTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_SPLIT_SET_TOUR {
    uint32_t dwSize;
} tagNET_OUT_SPLIT_SET_TOUR;

typedef struct tagNET_OUT_WM_SET_WORK_MODE {
    uint32_t dwSize;
} tagNET_OUT_WM_SET_WORK_MODE;

#endif /* STROVIN_DEVICESDK_WINDOWMANAGERTYPESSDK_H */

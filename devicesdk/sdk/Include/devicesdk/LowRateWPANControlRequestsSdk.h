/* Records that the exports of the event family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_LOWRATEWPANCONTROLREQUESTSSDK_H
#define STROVIN_DEVICESDK_LOWRATEWPANCONTROLREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE {
    uint32_t dwSize;
    int emWorkMode;
} tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE;

#endif /* STROVIN_DEVICESDK_LOWRATEWPANCONTROLREQUESTSSDK_H */

/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_RECORDSETTYPESSDK_H
#define STROVIN_DEVICESDK_RECORDSETTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_RECORDSET_INSERT_OUT {
    uint32_t dwSize;
    int nRecNo; /* the number the device gave the new record */
} tagNET_CTRL_RECORDSET_INSERT_OUT;

#endif /* STROVIN_DEVICESDK_RECORDSETTYPESSDK_H */

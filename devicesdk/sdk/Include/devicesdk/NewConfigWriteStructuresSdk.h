/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGWRITESTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGWRITESTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

/* Command 102: the enclosure's settings, the device's bytes around one
 * 32-byte text in the local code page. */
typedef struct _QXDEV_ENCLOSURE_CFG {
    uint8_t byData[1048];
    char szText[32];
    uint8_t reserved[32];
} _QXDEV_ENCLOSURE_CFG;

#endif /* STROVIN_DEVICESDK_NEWCONFIGWRITESTRUCTURESSDK_H */

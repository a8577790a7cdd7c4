/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQXDEV_SNAP_UPLOAD_CFG {
    uint8_t byData[256];
} tagQXDEV_SNAP_UPLOAD_CFG;

/* Commands 95 and 100: the device's own blocks, carried unchanged. */
typedef struct QXDEV_NET_SNMP_CFG {
    uint8_t byData[332];
} QXDEV_NET_SNMP_CFG;

typedef struct QXDEV_ISCSI_CFG {
    uint8_t byData[608];
} QXDEV_ISCSI_CFG;

#endif /* STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H */

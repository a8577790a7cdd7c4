/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

/* Command 38. */
typedef struct QXDEV_TALK_ENCODE_CFG {
    uint32_t dwSize;
    int32_t nCompression;
    int32_t nMode;
    uint8_t reserved[256];
} QXDEV_TALK_ENCODE_CFG;

/* Command 39. */
typedef struct QXDEV_RECORD_PACKET_CFG {
    uint32_t dwSize;
    int32_t nType;
    int32_t nValue;
    uint8_t reserved[128];
} QXDEV_RECORD_PACKET_CFG;

/* Command 56. */
typedef struct QXDEV_OSD_ENABLE_CFG {
    int32_t bEnable;
    int32_t nPort;
    uint8_t reserved[64];
} QXDEV_OSD_ENABLE_CFG;

#endif /* STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H */

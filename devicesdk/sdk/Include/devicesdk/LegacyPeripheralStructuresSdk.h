/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

/* One entry of the two paired-name lists, NUL-terminated texts. */
typedef struct QX_INFRARED_NAME_PAIR {
    char szFirst[64];
    char szSecond[96];
} QX_INFRARED_NAME_PAIR;

typedef struct QX_VIDEO_MATRIX_OUTPUT {
    uint32_t bTourEnable; /* the enable flag */
    uint32_t dwSecondValue;
    uint32_t dwFirstValue;
    uint8_t reserved[20];
} QX_VIDEO_MATRIX_OUTPUT;

typedef struct QXDEV_VIDEO_MATRIX_CFG {
    uint32_t dwSize;
    int32_t nMatrixNum; /* 0-16 */
    QX_VIDEO_MATRIX_OUTPUT struMatrix[16];
    uint8_t reserved[128];
} QXDEV_VIDEO_MATRIX_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYPERIPHERALSTRUCTURESSDK_H */

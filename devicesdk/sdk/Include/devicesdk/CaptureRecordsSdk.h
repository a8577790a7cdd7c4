/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_CAPTURERECORDSSDK_H
#define STROVIN_DEVICESDK_CAPTURERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct NEW_CAPTURE_COLOR {
    uint8_t byRed;
    uint8_t byGreen;
    uint8_t byBlue;
    uint8_t byAlpha;
} NEW_CAPTURE_COLOR;

typedef struct CONFIG_OSD_TITLE {
    NEW_CAPTURE_COLOR stFrontColor;
    NEW_CAPTURE_COLOR stBackColor;
    int32_t nRect[4]; /* left, top, right, bottom */
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    char szText[64]; /* UTF-8, terminated within the field */
} CONFIG_OSD_TITLE;

/* Command 44, 960 bytes. */
typedef struct tagCONFIG_VIDEOOSD {
    uint8_t byReserved[192];
    CONFIG_OSD_TITLE stTitle[8];
} tagCONFIG_VIDEOOSD;

#endif /* STROVIN_DEVICESDK_CAPTURERECORDSSDK_H */

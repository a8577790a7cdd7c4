/* Records that the exports of the request family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

/* The encode options of one stream or snapshot format. */
typedef struct QX_VIDEOENC_OPT {
    uint8_t byVideoEnable;
    uint8_t byBitRateControl;
    uint8_t byFramesPerSec; /* snapshots: signed, -n is one frame every n seconds */
    uint8_t byEncodeMode;   /* compression */
    uint8_t byImageSize;
    uint8_t byImageQlty; /* bit 7: a value of the 100-step range; bits 0-6 the value */
    uint16_t wLimitStream; /* bit rate */
    uint8_t byAudioEnable;
    uint8_t byAudioEncodeType;
    uint8_t reserved0[2];
    uint16_t wBitsPerSample;
    uint8_t reserved1;
    uint8_t byH264Profile; /* 255 none */
    int32_t nSamplesPerSec;
    uint8_t byIFrameInterval; /* GOP */
    uint8_t reserved2[3];
} QX_VIDEOENC_OPT;

#endif /* STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESSDK_H */

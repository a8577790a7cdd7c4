/* The records of VideoInCapsSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_VIDEOINCAPSRECORDSSDK_H
#define STROVIN_DEVICESDK_VIDEOINCAPSRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQX_IN_GET_VIDEO_IN_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_GET_VIDEO_IN_CAPS;
/* Signal bits: CVBS 0x1, SDI 0x2, VGA 0x4, DVI 0x8, HDMI 0x10, YPBPR 0x20,
 * SFP 0x40, HDCVI 0x80, Dual-Link 0x100. The others as the device says. */
typedef struct tagQX_VIDEO_IN_CAPS {
    uint32_t dwSize;
    uint32_t dwAdapterType;
    int nAutofocusPeak;
    int nElectricFocus;
    int nSyncFocus;
    int nSetColor;
    int nGain;
    int nPhase;
} tagQX_VIDEO_IN_CAPS;
typedef struct tagQX_OUT_GET_VIDEO_IN_CAPS {
    uint32_t dwSize;
    tagQX_VIDEO_IN_CAPS stuCaps;
} tagQX_OUT_GET_VIDEO_IN_CAPS;

#endif /* STROVIN_DEVICESDK_VIDEOINCAPSRECORDSSDK_H */

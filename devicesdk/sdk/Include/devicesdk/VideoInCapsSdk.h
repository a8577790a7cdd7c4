/* The records of a video input channel's basic capabilities. Each begins
 * with its dwSize; the library copies the members both sizes cover, and the
 * capabilities only when the output's size covers the inner record's own
 * dwSize (0 there counts as the whole record). Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_VIDEOINCAPSSDK_H
#define STROVIN_DEVICESDK_VIDEOINCAPSSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_VIDEO_IN_CAPS) == 8, "tagQX_IN_GET_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_VIDEO_IN_CAPS) == 32, "tagQX_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_VIDEO_IN_CAPS) == 36, "tagQX_OUT_GET_VIDEO_IN_CAPS");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_VIDEOINCAPSSDK_H */

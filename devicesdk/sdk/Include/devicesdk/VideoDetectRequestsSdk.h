/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEODETECTREQUESTSSDK_H
#define STROVIN_DEVICESDK_VIDEODETECTREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_VIDEO_DETECT_CAPS;

typedef struct tagNET_OUT_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int bSupportBlind;
    int bSupportLoss;
    int bSupportMotion;
    int nMotionResult;
    uint32_t nMotionColumns;
    uint32_t nMotionRows;
    uint32_t nMotionDetectWindow;
    uint32_t nBlindColumns;
    uint32_t nBlindRows;
    uint32_t nBlindDetectWindow;
    int nPositionDetect;
    int nDetectVersionNum;
    int emDetectVersion[64];      /* 1 "V1.0", 2 "V3.0" */
    int nBlindDetectVersionNum;
    int emBlindDetectVersion[64]; /* 1 full screen, 2 multiple windows */
    int nMotionLinkPtzPreset;
    int nMotionLinkPtzTour;
    int nMotionLinkPtzPattern;
    uint32_t nUnFocusDetect;
    uint32_t nAlarmDetect;
    int nSupportMovedDetect;
} tagNET_OUT_VIDEO_DETECT_CAPS;

#endif /* STROVIN_DEVICESDK_VIDEODETECTREQUESTSSDK_H */

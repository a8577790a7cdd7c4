/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_FISHEYEREQUESTSSDK_H
#define STROVIN_DEVICESDK_FISHEYEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_FISHEYE_WININFO {
    uint32_t dwSize;
    int nChannel;
    int nWindowNum;
    int anWindowID[8];
} tagNET_IN_FISHEYE_WININFO;

typedef struct tagNET_FISHEYE_WINDOW_INFO {
    uint32_t dwSize;
    int nWindowID;
    int nFocusX;
    int nFocusY;
    int nHorizontalAngle;
    int nVerticalAngle;
} tagNET_FISHEYE_WINDOW_INFO;

typedef struct tagNET_OUT_FISHEYE_WININFO {
    uint32_t dwSize;
    int nWindowNum;
    tagNET_FISHEYE_WINDOW_INFO stuWindows[8];
} tagNET_OUT_FISHEYE_WININFO;

#endif /* STROVIN_DEVICESDK_FISHEYEREQUESTSSDK_H */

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

typedef struct tagPTZ_CONTROL_SET_FISHEYE_EPTZ {
    uint32_t dwSize;
    uint32_t dwWindowID;
    /* 1 zoom in ... 11 show region; 0 sends nothing. */
    uint32_t dwCommand;
    uint32_t dwParam1;
    uint32_t dwParam2;
    uint32_t dwParam3;
    uint32_t dwParam4;
} tagPTZ_CONTROL_SET_FISHEYE_EPTZ;

#endif /* STROVIN_DEVICESDK_FISHEYEREQUESTSSDK_H */

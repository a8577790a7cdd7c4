/* Records of the configurations "TSPoint", "VTHNumberInfo", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOTALKHOMECONFIGSDK_H
#define STROVIN_DEVICESDK_VIDEOTALKHOMECONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_TS_POINT {
    uint32_t nX;
    uint32_t nY;
} tagCFG_TS_POINT;

/* "TSPoint": three display points and the screen points matching them. */
typedef struct tagCFG_TSPOINT_INFO {
    tagCFG_TS_POINT stuDisplay[3];
    tagCFG_TS_POINT stuScreen[3];
} tagCFG_TSPOINT_INFO;

/* "VTHNumberInfo": the home unit's numbers and role. */
typedef struct tagCFG_VTH_NUMBER_INFO {
    char szShortNumber[32];
    char szMiddleNumber[32];
    char szVirtualNumber[32];
    /* 1 "Main", 2 "Sub". */
    int emVthType;
    char szMainNumber[32];
    char szSubNumber[32];
    char szMainDeviceIP[64];
    /* 1 "Common", 2 "Manager". */
    int emVthAppType;
    int nLockState;
    char szUsername[64];
    char szPassword[64];
} tagCFG_VTH_NUMBER_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOTALKHOMECONFIGSDK_H */

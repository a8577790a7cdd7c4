/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_CFGSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_CFGSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagAV_CFG_Point {
    int nStructSize;
    int nX;
    int nY;
} tagAV_CFG_Point;

typedef struct tagAV_CFG_Size {
    int nStructSize;
    int nWidth;
    int nHeight;
} tagAV_CFG_Size;

typedef struct tagCFG_NET_TIME {
    int nStructSize;
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
} tagCFG_NET_TIME;

typedef struct AV_CFG_TimeSection {
    int nStructSize;
    int nMask;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
} AV_CFG_TimeSection;

#endif /* STROVIN_DEVICESDK_CFGSTRUCTURESSDK_H */

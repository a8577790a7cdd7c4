/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_CFGSHAPESSDK_H
#define STROVIN_DEVICESDK_CFGSHAPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct AV_CFG_Color {
    int nStructSize;
    int nRed;
    int nGreen;
    int nBlue;
    int nAlpha;
} AV_CFG_Color;

typedef struct tagCFG_TIME {
    int dwHour;
    int dwMinute;
    int dwSecond;
} tagCFG_TIME;

typedef struct tagCFG_NET_TIME_EX {
    int nYear;
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
    int nMillisecond;
} tagCFG_NET_TIME_EX;

typedef struct AV_CFG_Rect {
    int nStructSize;
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} AV_CFG_Rect;

/* Red, green, blue and alpha, as the configuration codecs name them. */
typedef struct tagCFG_RGBA {
    int nRed;
    int nGreen;
    int nBlue;
    int nAlpha;
} tagCFG_RGBA;

#endif /* STROVIN_DEVICESDK_CFGSHAPESSDK_H */

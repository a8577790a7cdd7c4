/* The shapes, times and colours that records of many families hold: rectangles, polygons and
 * lines, time sections and schedules, resolutions and colours. */
#ifndef STROVIN_DEVICESDK_SHAPESSDK_H
#define STROVIN_DEVICESDK_SHAPESSDK_H

#include "devicesdk/SdkBase.h"

/* A colour, each component 0-255. */
typedef struct tagQX_COLOR_RGBA {
    int nRed;
    int nGreen;
    int nBlue;
    int nAlpha;
} tagQX_COLOR_RGBA;
typedef struct tagQX_TSECT {
    int iEnable;
    int iBeginHour;
    int iBeginMin;
    int iBeginSec;
    int iEndHour;
    int iEndMin;
    int iEndSec;
} tagQX_TSECT;
CLIENT_SDK_ASSERT(sizeof(tagQX_TSECT) == 28, "tagQX_TSECT");
typedef struct tagNET_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagNET_RECT;
typedef struct tagCFG_POLYLINE {
    int nX;
    int nY;
} tagCFG_POLYLINE;

/* A point of a region: x and y. */
typedef struct tagCFG_POLYGON {
    int nX;
    int nY;
} tagCFG_POLYGON;

/* Seven day rows and a holiday row of six sections each. */
typedef struct tagCFG_TIME_SCHEDULE {
    int bEnableHoliday;
    tagCFG_TIME_SECTION stuTimeSection[8][6];
} tagCFG_TIME_SCHEDULE;
typedef struct tagCFG_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagCFG_RECT;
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
typedef struct QX_RESOLUTION_INFO {
    uint16_t snWidth;
    uint16_t snHight;
} QX_RESOLUTION_INFO;

#endif /* STROVIN_DEVICESDK_SHAPESSDK_H */

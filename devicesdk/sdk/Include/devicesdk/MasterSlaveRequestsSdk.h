/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVEREQUESTSSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct __NET_IN_MS_START { uint32_t dwSize; } __NET_IN_MS_START;

typedef struct __NET_OUT_MS_START { uint32_t dwSize; } __NET_OUT_MS_START;

typedef struct __NET_IN_MS_STOP { uint32_t dwSize; } __NET_IN_MS_STOP;

typedef struct __NET_OUT_MS_STOP { uint32_t dwSize; } __NET_OUT_MS_STOP;

typedef struct __NET_OUT_MS_POINTTRACK { uint32_t dwSize; } __NET_OUT_MS_POINTTRACK;

typedef struct __NET_IN_MS_MANUALTRACK {
    uint32_t dwSize;
    int nObjectID;
} __NET_IN_MS_MANUALTRACK;

typedef struct __NET_OUT_MS_MANUALTRACK { uint32_t dwSize; } __NET_OUT_MS_MANUALTRACK;

typedef struct __NET_IN_MS_GETCALIBPOINTS { uint32_t dwSize; } __NET_IN_MS_GETCALIBPOINTS;

typedef struct __NET_IN_MS_CALIBRATE { uint32_t dwSize; } __NET_IN_MS_CALIBRATE;

typedef struct __NET_OUT_MS_CALIBRATE { uint32_t dwSize; } __NET_OUT_MS_CALIBRATE;

typedef struct __NET_OUT_MS_REMOVECALIBPOINT { uint32_t dwSize; } __NET_OUT_MS_REMOVECALIBPOINT;

typedef struct __NET_IN_MS_MARKMAXZOOM { uint32_t dwSize; } __NET_IN_MS_MARKMAXZOOM;

typedef struct __NET_OUT_MS_MARKMAXZOOM { uint32_t dwSize; } __NET_OUT_MS_MARKMAXZOOM;

typedef struct __NET_MS_PAIRPOINTS {
    uint32_t dwSize;
    QX_POINT stuMasterPoint;
    QX_POINT stuSlavePoint;
} __NET_MS_PAIRPOINTS;

typedef struct __NET_IN_MS_POINTTRACK {
    uint32_t dwSize;
    QX_POINT stuPoint;
} __NET_IN_MS_POINTTRACK;

typedef struct __NET_OUT_MS_GETCALIBPOINTS {
    uint32_t dwSize;
    int nPointNum;
    __NET_MS_PAIRPOINTS stuPointPairs[256];
} __NET_OUT_MS_GETCALIBPOINTS;

typedef struct __NET_IN_MS_ADDCALIBPOINT {
    uint32_t dwSize;
    int bSlavePointEn;
    __NET_MS_PAIRPOINTS stuPointPair;
} __NET_IN_MS_ADDCALIBPOINT;

typedef struct __NET_OUT_MS_ADDCALIBPOINT {
    uint32_t dwSize;
    QX_POINT stuSlavePoint;
} __NET_OUT_MS_ADDCALIBPOINT;

typedef struct __NET_IN_MS_REMOVECALIBPOINT {
    uint32_t dwSize;
    QX_POINT stuMasterPoint;
} __NET_IN_MS_REMOVECALIBPOINT;

#endif /* STROVIN_DEVICESDK_MASTERSLAVEREQUESTSSDK_H */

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

#endif /* STROVIN_DEVICESDK_MASTERSLAVEREQUESTSSDK_H */

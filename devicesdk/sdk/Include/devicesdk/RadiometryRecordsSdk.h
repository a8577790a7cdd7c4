/* The records of RadiometrySdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_RADIOMETRYRECORDSSDK_H
#define STROVIN_DEVICESDK_RADIOMETRYRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* What the camera says of one picture. */
typedef struct tagNET_RADIOMETRY_METADATA {
    int nHeight; /* pixels */
    int nWidth;
    int nChannel;
    NET_TIME stTime;
    int nLength; /* bytes of compressed data the camera announced */
    char szSensorType[64];
    int nUnzipParamR; /* calibration: R as is, B, F and O in thousandths */
    int nUnzipParamB;
    int nUnzipParamF;
    int nUnzipParamO;
    char reserved[256];
} tagNET_RADIOMETRY_METADATA;
/* One picture as a subscriber receives it: the data lies in the SDK's
 * buffer for the duration of the callback only. */
typedef struct tagNET_RADIOMETRY_DATA {
    tagNET_RADIOMETRY_METADATA stMetaData;
    unsigned char* pbDataBuf;
    uint32_t dwBufSize;
    char reserved[252];
} tagNET_RADIOMETRY_DATA;
/* On an SDK thread, one call per pushed picture; nBufLen is the record's size. */
typedef void (*fRadiometryAttachCB)(LLONG lAttachHandle, tagNET_RADIOMETRY_DATA* pBuf, int nBufLen, LLONG dwUser);
typedef struct tagNET_IN_RADIOMETRY_ATTACH {
    uint32_t dwSize;
    int nChannel;
    fRadiometryAttachCB cbNotify;
    LLONG dwUser;
} tagNET_IN_RADIOMETRY_ATTACH;
typedef struct tagNET_OUT_RADIOMETRY_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_ATTACH;
typedef struct tagNET_IN_RADIOMETRY_FETCH {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_FETCH;
typedef struct tagNET_OUT_RADIOMETRY_FETCH {
    uint32_t dwSize;
    int emStatus; /* 0 unknown, 1 ready, 2 busy */
} tagNET_OUT_RADIOMETRY_FETCH;

#endif /* STROVIN_DEVICESDK_RADIOMETRYRECORDSSDK_H */

/* Thermal cameras' radiometry pictures: the subscription to what the camera
 * pushes, the request for one picture, and the local decoding of a picture
 * into 16-bit counts and degrees Celsius. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_RADIOMETRYSDK_H
#define STROVIN_DEVICESDK_RADIOMETRYSDK_H

#include "devicesdk/RadiometryRecordsSdk.h"

typedef struct tagNET_RADIOMETRY_METADATA tagNET_RADIOMETRY_METADATA;
typedef struct tagNET_RADIOMETRY_DATA tagNET_RADIOMETRY_DATA;

CLIENT_SDK_ASSERT(sizeof(tagNET_RADIOMETRY_METADATA) == 376, "tagNET_RADIOMETRY_METADATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_RADIOMETRY_DATA) == 640, "tagNET_RADIOMETRY_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RADIOMETRY_ATTACH) == 24, "tagNET_IN_RADIOMETRY_ATTACH");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RADIOMETRY_FETCH) == 8, "tagNET_IN_RADIOMETRY_FETCH");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_RADIOMETRY_FETCH) == 8, "tagNET_OUT_RADIOMETRY_FETCH");

typedef struct tagNET_IN_RADIOMETRY_ATTACH tagNET_IN_RADIOMETRY_ATTACH;
typedef struct tagNET_OUT_RADIOMETRY_ATTACH tagNET_OUT_RADIOMETRY_ATTACH;
typedef struct tagNET_IN_RADIOMETRY_FETCH tagNET_IN_RADIOMETRY_FETCH;
typedef struct tagNET_OUT_RADIOMETRY_FETCH tagNET_OUT_RADIOMETRY_FETCH;

/* The attach handle, or 0 with the last error. */
CLIENT_SDK_API LLONG CLIENT_RadiometryAttach(LLONG lLoginID, const tagNET_IN_RADIOMETRY_ATTACH* pInParam,
                                             tagNET_OUT_RADIOMETRY_ATTACH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RadiometryDetach(LLONG lAttachHandle);
/* Asks the camera to push a picture to its subscribers. */
CLIENT_SDK_API BOOL CLIENT_RadiometryFetch(LLONG lLoginID, const tagNET_IN_RADIOMETRY_FETCH* pInParam,
                                           tagNET_OUT_RADIOMETRY_FETCH* pOutParam, int nWaitTime);
/* Decodes a received picture into whichever of the two buffers is given,
 * each of nWidth x nHeight elements, row by row: the counts, and the
 * temperatures in degrees Celsius. FALSE with 0x80000007 when the picture
 * has no data, with 0x80000015 when its size is not positive or too large.
 * Decoding never reads past dwBufSize. Runs in the caller's thread. */
CLIENT_SDK_API BOOL CLIENT_RadiometryDataParse(const tagNET_RADIOMETRY_DATA* pData, unsigned short* pCounts,
                                               float* pTemperatures);

#endif /* STROVIN_DEVICESDK_RADIOMETRYSDK_H */

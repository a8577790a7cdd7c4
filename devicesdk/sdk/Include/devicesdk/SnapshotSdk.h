/* Snapshots: pictures a device takes on request, by event or into a file. */
#ifndef STROVIN_DEVICESDK_SNAPSHOTSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTSDK_H

#include "devicesdk/SdkBase.h"

/* The snapshot request, sent to the device as it is. A mode of 0xFFFFFFFF
 * stops a timed capture. */
typedef struct _snap_param {
    uint32_t Channel;
    uint32_t Quality;
    uint32_t ImageSize;
    uint32_t mode;
    uint32_t InterSnap;
    uint32_t CmdSerial;
    uint32_t Reserved[4];
} _snap_param;
typedef struct tagNET_IN_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    _snap_param stuParam;
    char szFilePath[260];
} tagNET_IN_SNAP_PIC_TO_FILE_PARAM;
typedef struct tagNET_OUT_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    char* szPicBuf;
    int32_t dwPicBufLen;
    int32_t dwPicBufRetLen;
} tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;

CLIENT_SDK_ASSERT(sizeof(_snap_param) == 40, "_snap_param");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SNAP_PIC_TO_FILE_PARAM) == 304, "tagNET_IN_SNAP_PIC_TO_FILE_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SNAP_PIC_TO_FILE_PARAM) == 24, "tagNET_OUT_SNAP_PIC_TO_FILE_PARAM");

/* Called on an SDK thread for every picture a device sends: login handle,
 * picture, its length, encode type, the request's command serial, user value. */
typedef void (*fSnapRev)(LLONG lLoginID, unsigned char* pBuf, unsigned int RevLen, unsigned int EncodeType,
                         unsigned int CmdSerial, LLONG dwUser);

/* One callback and user value serve every device; a new call replaces both. */
CLIENT_SDK_API void CLIENT_SetSnapRevCallBack(fSnapRev OnSnapRevMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SnapPicture(LLONG lLoginID, _snap_param par);
CLIENT_SDK_API BOOL CLIENT_SnapPictureEx(LLONG lLoginID, _snap_param* par, int* reserved);
CLIENT_SDK_API BOOL CLIENT_SnapPictureToFile(LLONG lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                                             tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime);

typedef struct tagNET_IN_SNAP_BY_EVENT {
    uint32_t dwSize;
    int nChannel;
    int nEventCode;
} tagNET_IN_SNAP_BY_EVENT;
typedef struct tagNET_OUT_SNAP_BY_EVENT {
    uint32_t dwSize;
} tagNET_OUT_SNAP_BY_EVENT;

CLIENT_SDK_API BOOL CLIENT_SnapPictureByEvent(LLONG lLoginID, const struct tagNET_IN_SNAP_BY_EVENT* pInParam,
                                              struct tagNET_OUT_SNAP_BY_EVENT* pOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_SNAPSHOTSDK_H */

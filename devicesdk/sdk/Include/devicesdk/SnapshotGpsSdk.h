/* Snapshots, GPS and climate reports, picture watermarks and live view of
 * several channels in one request. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SNAPSHOTGPSSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTGPSSDK_H

#include "devicesdk/SnapshotGpsRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(_snap_param) == 40, "_snap_param");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SNAP_PIC_TO_FILE_PARAM) == 304, "tagNET_IN_SNAP_PIC_TO_FILE_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SNAP_PIC_TO_FILE_PARAM) == 24, "tagNET_OUT_SNAP_PIC_TO_FILE_PARAM");
CLIENT_SDK_ASSERT(sizeof(_GPS_Info) == 136, "_GPS_Info");
CLIENT_SDK_ASSERT(sizeof(ALARM_STATE_INFO) == 644, "ALARM_STATE_INFO");
CLIENT_SDK_ASSERT(sizeof(_GPS_TEMP_HUMIDITY_INFO) == 144, "_GPS_TEMP_HUMIDITY_INFO");
CLIENT_SDK_ASSERT(sizeof(QXDEV_IN_MULTIPLAY_PARAM) == 40, "QXDEV_IN_MULTIPLAY_PARAM");
CLIENT_SDK_ASSERT(sizeof(QXDEV_OUT_MULTIPLAY_PARAM) == 48, "QXDEV_OUT_MULTIPLAY_PARAM");

typedef struct _snap_param _snap_param;
typedef struct tagNET_IN_SNAP_PIC_TO_FILE_PARAM tagNET_IN_SNAP_PIC_TO_FILE_PARAM;
typedef struct tagNET_OUT_SNAP_PIC_TO_FILE_PARAM tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;
typedef struct _GPS_Info _GPS_Info;
typedef struct ALARM_STATE_INFO ALARM_STATE_INFO;
typedef struct _GPS_TEMP_HUMIDITY_INFO _GPS_TEMP_HUMIDITY_INFO;
typedef struct QXDEV_IN_MULTIPLAY_PARAM QXDEV_IN_MULTIPLAY_PARAM;
typedef struct QXDEV_OUT_MULTIPLAY_PARAM QXDEV_OUT_MULTIPLAY_PARAM;

/* Called on an SDK thread for every picture a device sends: login handle,
 * picture, its length, encode type, the request's command serial, user value. */
typedef void (*fSnapRev)(LLONG lLoginID, unsigned char* pBuf, unsigned int RevLen, unsigned int EncodeType,
                         unsigned int CmdSerial, LLONG dwUser);
typedef void (*fGPSRev)(LLONG lLoginID, _GPS_Info GpsInfo, LLONG dwUserData);
typedef void (*fGPSRevEx)(LLONG lLoginID, _GPS_Info GpsInfo, ALARM_STATE_INFO stAlarmInfo, LLONG dwUserData,
                          void* reserved);
typedef void (*fGPSTempHumidityRev)(LLONG lLoginID, _GPS_TEMP_HUMIDITY_INFO Epidemic, LLONG dwUserData);

/* One callback and user value serve every device; a new call replaces both. */
CLIENT_SDK_API void CLIENT_SetSnapRevCallBack(fSnapRev OnSnapRevMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SnapPicture(LLONG lLoginID, _snap_param par);
CLIENT_SDK_API BOOL CLIENT_SnapPictureEx(LLONG lLoginID, _snap_param* par, int* reserved);
CLIENT_SDK_API BOOL CLIENT_SnapPictureToFile(LLONG lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                                             tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime);

/* Three separate callback slots; setting one leaves the others. */
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBack(fGPSRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBackEX(fGPSRevEx OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPS(LLONG lLoginID, BOOL bStart, int KeepTime, int InterTime);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSTHCallBack(fGPSTempHumidityRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPSTempHumidity(LLONG lLoginID, BOOL bStart, int InterTime, void* Reserved);

CLIENT_SDK_API BOOL CLIENT_WatermarkVerifyForPicture(char* szFilePath, int* nResult, void* pReserved);
CLIENT_SDK_API BOOL CLIENT_MultiRealPlay(LLONG lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                                         QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen);
CLIENT_SDK_API BOOL CLIENT_StopMultiRealPlay(LLONG* lRealHandles, int nNumOfHandles);

#endif /* STROVIN_DEVICESDK_SNAPSHOTGPSSDK_H */

/* Live view: opening and closing a channel's stream, its data callbacks, local recording and
 * play-handle settings (the decoded stream's picture and sound: DecodedStreamSdk.h). */
#ifndef STROVIN_DEVICESDK_LIVEVIEWSDK_H
#define STROVIN_DEVICESDK_LIVEVIEWSDK_H

#include "devicesdk/SdkBase.h"

/* A live view or playback lost its device (one slot for the whole SDK: the
 * latest set is called). */
typedef void (*fRealPlayDisConnect)(LLONG lOperateHandle, int dwEventType, void* param, LDWORD dwUser);
typedef struct tagNET_IN_BUFFER_POLICY {
    uint32_t dwSize;
    int nStreamType;
    int nPolicy;
} tagNET_IN_BUFFER_POLICY;

/* Live data: type 0 is the device's stream as it came. */
typedef void (*fRealDataCallBack)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                  unsigned int dwBufSize, LLONG dwUser);
typedef void (*fRealDataCallBackEx)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                    unsigned int dwBufSize, int param, LLONG dwUser);
typedef void (*fRealPlayHandle)(LLONG lRealHandle, LLONG lLoginID, int nChannelID, void* hWnd, LLONG dwUser);

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_BUFFER_POLICY) == 12, "tagNET_IN_BUFFER_POLICY");

typedef void (*fDrawCallBack)(LLONG lLoginID, LLONG lPlayHandle, void* hDC, LDWORD dwUser);

CLIENT_SDK_API void CLIENT_RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_AdjustFluency(LLONG lRealHandle, int nLevel);
CLIENT_SDK_API LLONG CLIENT_RealPlay(LLONG lLoginID, int nChannelID, void* hWnd);
CLIENT_SDK_API LLONG CLIENT_RealPlayEx(LLONG lLoginID, int nChannelID, void* hWnd, int rType);
CLIENT_SDK_API LLONG CLIENT_StartRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                          fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect,
                                          LLONG dwUser, unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartAsynRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                             fRealPlayHandle cbPlayHandle, fRealDataCallBackEx cbRealData,
                                             fRealPlayDisConnect cbDisconnect, LLONG dwUser,
                                             unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopRealPlay(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_StopRealPlayEx(LLONG lRealHandle);
CLIENT_SDK_API LLONG CLIENT_MultiPlay(LLONG lLoginID, void* hWnd);
CLIENT_SDK_API BOOL CLIENT_StopMultiPlay(LLONG lMultiHandle);
CLIENT_SDK_API BOOL CLIENT_SaveRealData(LLONG lRealHandle, const char* pchFileName);
CLIENT_SDK_API BOOL CLIENT_StopSaveRealData(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBack(LLONG lRealHandle, fRealDataCallBack cbRealData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBackEx(LLONG lRealHandle, fRealDataCallBackEx cbRealData, LLONG dwUser,
                                                 unsigned int dwFlag);
CLIENT_SDK_API int CLIENT_GetRealPlayPort(LLONG hRealPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SetPlayerBufNumber(LLONG lRealHandle, unsigned int dwBufNum);
CLIENT_SDK_API BOOL CLIENT_SetDeviceMode(LLONG lLoginID, int emType, void* pValue);
CLIENT_SDK_API BOOL CLIENT_SetRealplayBufferPolicy(LLONG lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf,
                                                   unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MakeKeyFrame(LLONG lLoginID, int nChannelID, int nSubChannel);

/* One channel of a batch start, and what the device answered for it. */
typedef struct QXDEV_IN_MULTIPLAY_PARAM {
    int nChannel;
    int nPlayType;
    unsigned char reserved[32];
} QXDEV_IN_MULTIPLAY_PARAM;
typedef struct QXDEV_OUT_MULTIPLAY_PARAM {
    int nChannel;
    LLONG lRealHandle;
    unsigned char reserved[32];
} QXDEV_OUT_MULTIPLAY_PARAM;

CLIENT_SDK_ASSERT(sizeof(QXDEV_IN_MULTIPLAY_PARAM) == 40, "QXDEV_IN_MULTIPLAY_PARAM");
CLIENT_SDK_ASSERT(sizeof(QXDEV_OUT_MULTIPLAY_PARAM) == 48, "QXDEV_OUT_MULTIPLAY_PARAM");

CLIENT_SDK_API BOOL CLIENT_MultiRealPlay(LLONG lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                                         QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen);
CLIENT_SDK_API BOOL CLIENT_StopMultiRealPlay(LLONG* lRealHandles, int nNumOfHandles);

#endif /* STROVIN_DEVICESDK_LIVEVIEWSDK_H */

/* The decoded stream of a live view or playback handle: the picture's
 * effects, sound and volume, captures of the picture, and the callback of
 * decoded frames. Values wider than the decoder's are cut. */
#ifndef STROVIN_DEVICESDK_DECODEDSTREAMSDK_H
#define STROVIN_DEVICESDK_DECODEDSTREAMSDK_H

#include "devicesdk/SdkBase.h"

/* Records the library passes on through pointers only. */
typedef struct tagNET_FRAME_DECODE_INFO tagNET_FRAME_DECODE_INFO;
typedef struct tagNET_FRAME_INFO_EX tagNET_FRAME_INFO_EX;

typedef void (*fClientDecCBFun)(LLONG lLoginID, LLONG lPlayHandle, tagNET_FRAME_DECODE_INFO* pFrameDecodeInfo,
                          tagNET_FRAME_INFO_EX* pFrameInfo, LLONG dwUserData, LLONG dwReserved);

CLIENT_SDK_API BOOL CLIENT_ClientSetVideoEffect(LLONG lPlayHandle, unsigned int nBrightness, unsigned int nContrast,
                                                unsigned int nHue, unsigned int nSaturation);
CLIENT_SDK_API BOOL CLIENT_ClientGetVideoEffect(LLONG lPlayHandle, unsigned char* nBrightness,
                                                unsigned char* nContrast, unsigned char* nHue,
                                                unsigned char* nSaturation);
CLIENT_SDK_API BOOL CLIENT_OpenSound(LLONG hPlayHandle);
CLIENT_SDK_API BOOL CLIENT_CloseSound(void);
CLIENT_SDK_API BOOL CLIENT_SetVolume(LLONG lPlayHandle, int nVolume);
CLIENT_SDK_API BOOL CLIENT_PlayEnableLargePicAdjustment(LLONG lPlayHandle, BOOL bEnable);
CLIENT_SDK_API BOOL CLIENT_CapturePicture(LLONG hPlayHandle, const char* pchPicFileName);
CLIENT_SDK_API BOOL CLIENT_CapturePictureEx(LLONG hPlayHandle, const char* pchPicFileName, int eFormat);
CLIENT_SDK_API BOOL CLIENT_GetPicJPEG(LLONG hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize,
                                      unsigned int* pJpegSize, int quality);
CLIENT_SDK_API void CLIENT_SetDecCallBack(fClientDecCBFun cbDecCallBack, LLONG dwUserData, LLONG Reserved);
CLIENT_SDK_API void CLIENT_SetDecCallBackEx(fClientDecCBFun cbDecCallBack, LLONG dwUserData, int nMode, LLONG Reserved);

#endif /* STROVIN_DEVICESDK_DECODEDSTREAMSDK_H */

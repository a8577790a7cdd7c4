#pragma once
// The container writer's exported functions: a handle of one packer type
// takes frames and hands the packed bytes to the creator's data callback.

#include "StrovinExport.h"
#include "StreamPackage/SGDefine.h"

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API void* SG_CreateHandle(unsigned int type, SGCreateParam* param);
STROVIN_API int SG_DestroyHandle(void* handle);
STROVIN_API int SG_CreateHeader(void* handle, SGHeaderInfo* info);
STROVIN_API int SG_InputFrame(void* handle, SGFrameInfo* frame);
STROVIN_API int SG_CreateTailer(void* handle, void* ignored);
STROVIN_API int SG_GetBackup(void* handle, SGOutputData* out);
STROVIN_API int SG_SetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int size);
STROVIN_API int SG_GetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int* size);

#ifdef __cplusplus
}  // extern "C"
#endif

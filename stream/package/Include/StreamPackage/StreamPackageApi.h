#pragma once
// The container writer's exported functions: a handle of one packer type
// takes frames and hands the packed bytes to the creator's data callback.
// Results: SG_OK, SG_ERR_HANDLE for a null handle, SG_ERR_REFUSED.

#include "StrovinExport.h"
#include "StreamPackage/SGDefine.h"

#ifdef __cplusplus
extern "C" {
#endif

// A writer of the type, or null for a type without one (7, 10, above 18). A
// null record takes every default: the bytes go to a callback that drops them.
STROVIN_API void* SG_CreateHandle(unsigned int type, SGCreateParam* param);
STROVIN_API int SG_DestroyHandle(void* handle);
// A null record declares nothing: the file writers take their streams from
// the frames and answer SG_OK; the RTP writer, which writes no header,
// answers SG_ERR_REFUSED.
STROVIN_API int SG_CreateHeader(void* handle, SGHeaderInfo* info);
STROVIN_API int SG_InputFrame(void* handle, SGFrameInfo* frame);
STROVIN_API int SG_CreateTailer(void* handle, void* ignored);
STROVIN_API int SG_GetBackup(void* handle, SGOutputData* out);
STROVIN_API int SG_SetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int size);
STROVIN_API int SG_GetParam(void* handle, int kind, SGRtpPackageParam* param, unsigned int* size);

#ifdef __cplusplus
}  // extern "C"
#endif

#pragma once
// The parser's exported function interface. Handles are small integers
// (1..4095); 0 is never valid. Every function returns 0 on success or one of
// the result codes whose texts SP_ErrorToString gives.

#include "StrovinExport.h"
#include "StreamParser/FrameInfo.h"

#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SP_RTP_PARAM {
    int32_t unused;
    int32_t encodeType;
    int32_t payloadType;
    int32_t audioSample;
    int32_t audioChannels;
    int32_t channelCount;
    int32_t channelId;
    int32_t discardFlag;
    int32_t audioPayloadType;
    int32_t audioEncodeType;
    int32_t deinterlace;
    int32_t frameRate;
} SP_RTP_PARAM;

typedef struct SP_LOAD_PARAM {
    uint64_t reserved0;
    uint64_t moduleHandle;
    uint64_t reserved[7];
} SP_LOAD_PARAM;

typedef int (*SP_INDEX_CALLBACK)(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user);
typedef int (*SP_INDEX_CALLBACK_EX)(void* parser, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index,
                                    int progress, void* user);
typedef int (*SP_FILEINFO_CALLBACK)(void* parser, SP_FILE_INFO* info, void* user);

STROVIN_API int SP_LoadLibrary(SP_LOAD_PARAM* param);
STROVIN_API int SP_ReleaseLibrary(void);

STROVIN_API intptr_t SP_CreateStreamParser(int bufferSize);
STROVIN_API intptr_t SP_CreateStreamParserEx(int streamType, int bufferSize);
STROVIN_API int SP_GetStreamType(intptr_t handle, int* streamType);
STROVIN_API int SP_GetParseType(int streamType, int* parseType);
STROVIN_API int SP_ParseData(intptr_t handle, unsigned char* data, int length);
STROVIN_API int SP_GetOneFrame(intptr_t handle, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetOneFrameEx(intptr_t handle, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
STROVIN_API int SP_StreamEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength);
STROVIN_API int SP_GetRemainData(intptr_t handle, unsigned char** data, int* length);
STROVIN_API int SP_FlushBuffer(intptr_t handle);
STROVIN_API int SP_ClearBuffer(intptr_t handle);
STROVIN_API int SP_SetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int size);
STROVIN_API int SP_GetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int* size);

STROVIN_API intptr_t SP_CreateFileParser(const char* path, SP_INDEX_CALLBACK callback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx(int streamType, const char* path, SP_INDEX_CALLBACK callback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx1(int streamType, const char* path, SP_INDEX_CALLBACK callback,
                                            SP_FILEINFO_CALLBACK fileInfoCallback, void* user);
STROVIN_API intptr_t SP_CreateFileParserEx2(int streamType, const char* path, SP_INDEX_CALLBACK_EX callback,
                                            SP_FILEINFO_CALLBACK fileInfoCallback, void* user);
STROVIN_API intptr_t SP_CreateSliceParser(const char* path, SP_INDEX_CALLBACK callback, void* user, long long start,
                                          long long length);
STROVIN_API int SP_FileEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength);
STROVIN_API int SP_GetProcess(intptr_t handle, int* percent);
STROVIN_API int SP_GetOneIndex(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetOneIndexEx(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame,
                                 SP_FRAME_INFO_EX* ext);
STROVIN_API int SP_GetIndexCount(intptr_t handle, int flags, int* count);
STROVIN_API int SP_GetAllIndex(intptr_t handle, int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames,
                               int capacity, int* count);
// A frame read back is the handle's: its bytes are valid until the next read
// back or SP_Destroy, to be read, not written (they may lie in the window
// through which the handle reads the file).
STROVIN_API int SP_GetFrameByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame);
STROVIN_API int SP_GetFrameExByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame,
                                     SP_FRAME_INFO_EX* ext);

STROVIN_API int SP_Destroy(intptr_t handle);
STROVIN_API int SP_GetLastError(intptr_t handle);
STROVIN_API int SP_ErrorToString(int code, char** text);

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(SP_RTP_PARAM) == 48, "SP_RTP_PARAM layout");
static_assert(sizeof(SP_LOAD_PARAM) == 72, "SP_LOAD_PARAM layout");

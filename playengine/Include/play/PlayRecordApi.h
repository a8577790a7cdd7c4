#pragma once
// Exported recording: a port's stream into raw, segmented, AVI and ASF
// files, the pre-record ring, and the process-wide microphone capture.
#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*fAudioRecordCBFun)(unsigned char* data, unsigned int length, void* user);

// Record types.
#define PLAY_RECORD_RAW 0        // the stream as it came, from its first key frame
#define PLAY_RECORD_AVI 1
#define PLAY_RECORD_ASF 2
#define PLAY_RECORD_SEGMENTS 3   // raw, in segments, fed by PLAY_WriteData
STROVIN_API int PLAY_StartDataRecord(int port, char* file, int type);
// record callback: fRecordDataCBFun (port, data, length, position, user).
STROVIN_API int PLAY_StartDataRecordEx(int port, char* file, int type, void* callback, void* user);
STROVIN_API int PLAY_WriteData(int port, char* data, int length);
STROVIN_API int PLAY_StopDataRecord(int port);
// callback: fAVIConvertCBFun.
STROVIN_API int PLAY_StartAVIConvert(int port, char* file, void* callback, void* user);
STROVIN_API int PLAY_StopAVIConvert(int port);
STROVIN_API int PLAY_StartAVIResizeConvert(int port, char* file, int width, int height);
STROVIN_API int PLAY_StopAVIResizeConvert(int port);
STROVIN_API int PLAY_SetupPrepareTime(int port, int seconds, const char* folder);
STROVIN_API int PLAY_StartPrepareRecord(int port, const char* file);
STROVIN_API int PLAY_StopPrepareRecord(int port);
// length 0: blocks of 1,280 bytes.
STROVIN_API int PLAY_OpenAudioRecord(fAudioRecordCBFun callback, int bits, int rate, int length, int reserved,
                                     void* user);
STROVIN_API int PLAY_CloseAudioRecord(void);
STROVIN_API int PLAY_SetAudioRecScaling(float ratio);
STROVIN_API int PLAY_GetAudioRecScaling(float* ratio);

#ifdef __cplusplus
}  // extern "C"
#endif

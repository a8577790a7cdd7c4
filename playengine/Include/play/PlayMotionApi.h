#pragma once
// Exported motion search of a file port: every motion event of a time window
// (and region) is handed to the callback with a picture of its start.
#include "StrovinExport.h"
#include "play/PlaySnapshotApi.h"  // the picture formats
#include "play/MotionRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*fFileInfoFrameCBFun)(int port, __FILE_INFO_IMAGE* image, __FILE_INFO_FRAME* frame, void* user);
// picFormat: PLAY_PIC_BMP32, one of the PLAY_PIC_JPEG* or PLAY_PIC_BMP24.
STROVIN_API int PLAY_SetFileInfoFrameCallback(int port, fFileInfoFrameCBFun callback, int picFormat, void* user);
STROVIN_API int PLAY_StartFileFrameDetect(int port, __FILE_INFO_FRAME_SEARCH* search);
STROVIN_API int PLAY_StopFileFrameDetect(int port);

#ifdef __cplusplus
}  // extern "C"
#endif

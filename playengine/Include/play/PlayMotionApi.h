#pragma once
// Exported motion search of a file port: every motion event of a time window
// (and region) is handed to the callback with a picture of its start.
#include "StrovinExport.h"
#include "play/MotionRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*fFileInfoFrameCBFun)(int port, __FILE_INFO_IMAGE* image, __FILE_INFO_FRAME* frame, void* user);
// picFormat: a snapshot picture format (0 BMP 32 bits, 1..5 JPEG, 6 BMP 24 bits).
STROVIN_API int PLAY_SetFileInfoFrameCallback(int port, fFileInfoFrameCBFun callback, int picFormat, void* user);
STROVIN_API int PLAY_StartFileFrameDetect(int port, __FILE_INFO_FRAME_SEARCH* search);
STROVIN_API int PLAY_StopFileFrameDetect(int port);

#ifdef __cplusplus
}  // extern "C"
#endif

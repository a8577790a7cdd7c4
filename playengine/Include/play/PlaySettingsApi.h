#pragma once
// Exported engine settings: keyed values routed to the stage that owns them,
// scaling to a target size, the 3-D views of the render, split processing
// and the keys of protected streams.
#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API int PLAY_SetInt32(int port, int key, int value);
STROVIN_API int PLAY_GetInt32(int port, int key, int* value);
STROVIN_API int PLAY_GetDoubleRegion(int port, unsigned int region, int key, double* value);
STROVIN_API int PLAY_ResolutionScale(int port, int targetWidth, int targetHeight);
STROVIN_API int PLAY_SetStereoPerspectiveFovy(int port, unsigned int region, float fovy);
STROVIN_API int PLAY_SetStereoEyeMoveDistance(int port, unsigned int region, int direction, float distance);
STROVIN_API int PLAY_SetStereoRotate(int port, unsigned int region, float x, float y, float z);
STROVIN_API int PLAY_SetStereoView(int port, unsigned int region, float a, float b);
STROVIN_API int PLAY_SetStereoViewMode(int port, unsigned int region, int mode);
STROVIN_API int PLAY_SetCalibratMode(int port, int mode);
// mode 0 stops; 1 to 5 choose a layout of 3, 5, 2, 3 or 6 areas.
STROVIN_API int PLAY_SplitProc(int port, int mode);
STROVIN_API int PLAY_SplitProcUpdate(int port, void* areas);
// Only 16- and 32-byte keys are taken; any other leaves the port's key as it was.
STROVIN_API int PLAY_SetSecurityKey(int port, const char* key, int length);
STROVIN_API int PLAY_SetDecodeKey(int port, const unsigned char* key, int length);

#ifdef __cplusplus
}  // extern "C"
#endif

/*
 * Keeps the entry points for absent features linkable, so that a program calling them still loads.
 * All but the last four have C linkage, where the symbol carries no parameter types; those four
 * sit outside the extern "C" block, and a C++ compiler encodes their parameter types in the
 * symbol. Moving a declaration across that boundary changes the name callers link against.
 */
#pragma once
// Exported functions of features this engine does not have (DirectDraw,
// overlays, timers, motion-detection ranges, a separate YUV renderer, disk
// management, ...). Each answers a fixed value at once, for any port, and
// changes nothing.
#include "StrovinExport.h"
#include "play/PlayApi.h"  // PLAY_GetLastError, declared with its codes

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API int PLAY_InitDDraw(void* window);
// The spelling is the exported symbol itself, so it has to stay letter for letter. The explicit
// void makes this a prototype in C as well, where empty parentheses could leave the arguments
// unchecked.
STROVIN_API int PLAY_RealeseDDraw(void);
STROVIN_API int PLAY_InitDDrawDevice(void);
STROVIN_API void PLAY_ReleaseDDrawDevice(void);
STROVIN_API int PLAY_GetDDrawDeviceTotalNums(void);
STROVIN_API int PLAY_SetDDrawDevice(int port, int device);
// A separate name because C linkage allows no overload of PLAY_SetDDrawDevice with a region added.
STROVIN_API int PLAY_SetDDrawDeviceEx(int port, int region, int device);
STROVIN_API int PLAY_GetDDrawDeviceInfo(int device, void* description, int descriptionLength, void* driver,
                                        int driverLength, void* monitor);
STROVIN_API int PLAY_GetCaps(void);
STROVIN_API int PLAY_GetCapsEx(int device);
STROVIN_API int PLAY_GetFileHeadLength(void);
STROVIN_API int PLAY_GetSdkVersion(void);
STROVIN_API int PLAY_SetOverlayMode(int port, int overlay, int colorKey);
STROVIN_API int PLAY_GetOverlayMode(int port);
STROVIN_API int PLAY_GetColorKey(int port);
STROVIN_API int PLAY_ThrowBFrameNum(int port, int number);
STROVIN_API int PLAY_SetDisplayType(int port, int type);
STROVIN_API int PLAY_GetDisplayType(int port);
STROVIN_API int PLAY_SetTimerType(int port, int type, int flags);
// Both pointers are untyped, so the compiler cannot check them against the ints PLAY_SetTimerType
// takes.
STROVIN_API int PLAY_GetTimerType(int port, void* type, void* flags);
STROVIN_API int PLAY_SetVideoPerTimer(int ms);
STROVIN_API int PLAY_GetVideoPerTimer(void* ms);
STROVIN_API int PLAY_SetMDRange(int port, void* rect, int first, int last, int type);
STROVIN_API int PLAY_SetMDThreShold(int port, int threshold);
STROVIN_API int PLAY_GetMDPosition(int port, int direction, int frame, void* result);
// Here user is an int, not the void* of the graph's callbacks, so a 64-bit pointer does not fit in
// it.
STROVIN_API int PLAY_CutFileSegment(int port, int begin, int end, void* callback, void* file, int user);
STROVIN_API int PLAY_ResetSourceBufFlag(int port);
STROVIN_API int PLAY_StartDeNoise(int port);
STROVIN_API int PLAY_SetDeNoiseParams(int port, int level);
STROVIN_API int PLAY_StopDeNoise(int port);
STROVIN_API int PLAY_SurfaceChange(int port, void* surface);
STROVIN_API int PLAY_ViewResolutionChanged(int port, int width, int height, int region);
STROVIN_API int PLAY_SetRenderMode(int port, int mode);
STROVIN_API int PLAY_SetMemMinimized(int port);
STROVIN_API int PLAY_InitDisk(void);
STROVIN_API int PLAY_QueryFileList(int disk, int begin, int end, void* list, void* count, int type);
STROVIN_API int PLAY_FormatDisk(int disk, int type);

#ifdef __cplusplus
}  // extern "C"
#endif

// Exported under their C++ names, as callers link them.
STROVIN_API int PLAY_OpenYuvRender(int port, void* window, void (*callback)(int, void*));
// Changing any parameter type here renames the export, and callers already built no longer resolve
// it.
STROVIN_API int PLAY_RenderYuv(int port, unsigned char* y, unsigned char* u, unsigned char* v, int width, int height);
STROVIN_API int PLAY_CloseYuvRender(int port);
STROVIN_API int PLAY_EnableRecitfy(int port, int enable);

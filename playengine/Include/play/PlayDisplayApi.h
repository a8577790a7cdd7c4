#pragma once
// Exported display regions and picture adjustment of a port. Regions 0 to 15
// show the port's picture (0 is the window given to PLAY_Play), region 16 the
// second fisheye picture.
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PLAY_REGION_MAIN 0              // the window given to PLAY_Play
#define PLAY_REGION_FISHEYE_SECOND 16   // the second fisheye picture
#define PLAY_REGION_COUNT 17

typedef struct _tagRECT {
    int32_t left, top, right, bottom;
} _tagRECT;

STROVIN_API int PLAY_SetDisplayRegion(int port, unsigned int region, _tagRECT* source, void* window, int enable);
STROVIN_API int PLAY_SetDisplayRegionEx(int port, unsigned int region, _tagRECT* source, _tagRECT* destination,
                                        void* window, int enable);
// Caller's scale: PLAY_COLOR_NEUTRAL for all four leaves the picture as it is.
#define PLAY_COLOR_NEUTRAL 64
STROVIN_API int PLAY_SetColor(int port, unsigned int region, int brightness, int contrast, int saturation, int hue);
STROVIN_API int PLAY_GetColor(int port, unsigned int region, int* brightness, int* contrast, int* saturation,
                              int* hue);
STROVIN_API int PLAY_SetPicQuality(int port, int highQuality);
STROVIN_API int PLAY_GetPictureQuality(int port, int* highQuality);
// Rotation codes of PLAY_SetRotateAngle.
#define PLAY_ROTATE_AS_STREAM (-1)  // as each frame of the stream says
#define PLAY_ROTATE_NONE 0
#define PLAY_ROTATE_90 1
#define PLAY_ROTATE_180 2
#define PLAY_ROTATE_270 3
STROVIN_API int PLAY_SetRotateAngle(int port, int rotateType);
STROVIN_API int PLAY_VerticalSyncEnable(int port, int enable);
STROVIN_API int PLAY_EnableLargePicAdjustment(int port, int enable);
STROVIN_API int PLAY_Scale(int port, float scale, int region);
STROVIN_API int PLAY_Translate(int port, float x, float y, int region);
STROVIN_API int PLAY_SetIdentity(int port, int region);
STROVIN_API float PLAY_GetScale(int port, int region);
STROVIN_API float PLAY_GetTranslateX(int port, int region);
STROVIN_API float PLAY_GetTranslateY(int port, int region);
STROVIN_API int PLAY_CleanScreen(int port, float red, float green, float blue, float alpha, int region);
STROVIN_API int PLAY_SetDisplayScale(int port, float scale, int region);
STROVIN_API int PLAY_SetDisplayBuf(int port, void* buffer, int size);
STROVIN_API int PLAY_GetDisplayBuf(int port, void* buffer, int size);

#ifdef __cplusplus
}  // extern "C"
#endif

// Exported under its C++ name, as callers link it.
STROVIN_API int PLAY_OutsideRender(int port, int x, int y, int width, int height, unsigned int region);

static_assert(sizeof(_tagRECT) == 16, "_tagRECT layout");

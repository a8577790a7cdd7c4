#pragma once
// Exported engine settings: keyed values routed to the stage that owns them,
// scaling to a target size, the 3-D views of the render, split processing
// and the keys of protected streams.
#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

// Keys of PLAY_SetInt32, each given to the stage that owns it; the call
// answers what that stage answers, and any other key answers 0 and changes
// nothing.
#define PLAY_KEY_FLUSH 641             // PLAY_Flush sends it with 1: a non-zero value ends a pushed stream
#define PLAY_KEY_DECODE_THREADS 1154   // decoding threads, 0 or more: 1; a negative count answers -1
#define PLAY_KEY_DECODE_STRATEGY 1155  // as PLAY_SetDecodeStrategy (PLAY_DECODE_STRATEGY_* flags)
#define PLAY_KEY_FRAME_CHOICE 1156     // as PLAY_ChooseFrame (PLAY_FRAME_CHOICE_*)
#define PLAY_KEY_DECODE_DIRECTION 1158 // PLAY_DIRECTION_FORWARD or PLAY_DIRECTION_BACKWARD, the decoder's alone
#define PLAY_KEY_DECODE_ENGINE 1159    // as PLAY_SetEngine's decoder (PLAY_DECODE_SOFTWARE or PLAY_DECODE_HARDWARE)
#define PLAY_KEY_RENDER_MODE 2177      // the render has no modes: always 0
#define PLAY_KEY_IVS_FRAME_ID 8355     // the frame number the IVS callback reports until the next video frame sets it
#define PLAY_KEY_DECCB_STREAM 8356     // as PLAY_SetDecCBStream (PLAY_DECCB_*)
STROVIN_API int PLAY_SetInt32(int port, int key, int value);
// No key is readable here: the answer is 0 and *value is left as it was.
STROVIN_API int PLAY_GetInt32(int port, int key, int* value);
// Keys of PLAY_GetDoubleRegion: the values of a region's 3-D view, the
// single one, the three read together, and the three read one by one. The
// render of this platform has no 3-D view: each answers 1 and leaves *value
// as it was; any other key answers 0.
#define PLAY_KEY_VIEW3D_VALUE 2049
#define PLAY_KEY_VIEW3D_TRIPLE_0 2050
#define PLAY_KEY_VIEW3D_TRIPLE_1 2051
#define PLAY_KEY_VIEW3D_TRIPLE_2 2052
#define PLAY_KEY_VIEW3D_INDEXED_0 2053
#define PLAY_KEY_VIEW3D_INDEXED_1 2054
#define PLAY_KEY_VIEW3D_INDEXED_2 2055
STROVIN_API int PLAY_GetDoubleRegion(int port, unsigned int region, int key, double* value);
STROVIN_API int PLAY_ResolutionScale(int port, int targetWidth, int targetHeight);
// The 3-D view setters hand their values, unchanged, to a region's 3-D
// render (regions 0 to 16; others are refused with 0). The render of this
// platform has none: no direction, view mode or calibrate mode has a meaning
// here, and each call answers 1 and changes nothing.
STROVIN_API int PLAY_SetStereoPerspectiveFovy(int port, unsigned int region, float fovy);
STROVIN_API int PLAY_SetStereoEyeMoveDistance(int port, unsigned int region, int direction, float distance);
STROVIN_API int PLAY_SetStereoRotate(int port, unsigned int region, float x, float y, float z);
STROVIN_API int PLAY_SetStereoView(int port, unsigned int region, float a, float b);
STROVIN_API int PLAY_SetStereoViewMode(int port, unsigned int region, int mode);
// mode: a fisheye calibrate mode (FISHEYE_CALIB_* of fisheye.h), for every region.
STROVIN_API int PLAY_SetCalibratMode(int port, int mode);
// Modes of PLAY_SplitProc: PLAY_SPLIT_STOP stops split processing; the others
// compose the whole picture and areas of it (PLAY_SplitProcUpdate) into one
// picture. Any other mode is refused and leaves split processing stopped.
#define PLAY_SPLIT_STOP 0
#define PLAY_SPLIT_QUAD 1          // 3 areas: the whole picture top left, areas 1 to 3 in the other quarters
#define PLAY_SPLIT_ONE_PLUS_FIVE 2 // 5 areas: the whole picture in the top-left two thirds, areas 1 to 5 round it
#define PLAY_SPLIT_INSET 3         // 2 areas: area 2 fills the picture, the whole picture is shown in area 1's place
#define PLAY_SPLIT_BELOW_THREE 4   // 3 areas above the whole picture's strip: area 1 large on the left, 2 and 3 right
#define PLAY_SPLIT_BELOW_SIX 5     // 6 areas in two rows of three above the whole picture's strip
STROVIN_API int PLAY_SplitProc(int port, int mode);
// areas: as many _tagRECT (play/PlayDisplayApi.h) as the mode composes, in
// picture pixels; odd coordinates are lowered to even ones. A picture that
// does not hold every area passes unchanged. Answers 1.
STROVIN_API int PLAY_SplitProcUpdate(int port, void* areas);
// Only 16- and 32-byte keys are taken; any other leaves the port's key as it was.
STROVIN_API int PLAY_SetSecurityKey(int port, const char* key, int length);
STROVIN_API int PLAY_SetDecodeKey(int port, const unsigned char* key, int length);

#ifdef __cplusplus
}  // extern "C"
#endif

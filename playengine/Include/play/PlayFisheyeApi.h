#pragma once
// Exported picture processors of a port: fisheye dewarping with electronic
// PTZ, a second dewarped picture (display region 16) and coordinate
// transforms, and the optional de-haze, IVSE, edge-enhancement and
// stabilisation processors. 1 success, 0 failure.
#include "StrovinExport.h"
#include "fisheye.h"

#ifdef __cplusplus
extern "C" {
#endif

// The play API's names of the dewarping library's records.
typedef FISHEYE_OptParam FISHEYE_OPTPARAM;
typedef FISHEYE_EPtzParam FISHEYE_EPTZPARAM;
typedef FishRectify_Info_tag FISHRECTIFY_INFO;
typedef FISHEYE_Point2D FISHEYE_POINT2D;
typedef FISHEYE_Size FISHEYE_SIZE;

STROVIN_API int PLAY_StartFisheye(int port);
// startType and funcType: as FISHEYE_CreatParam's (fisheye.h).
STROVIN_API int PLAY_StartFisheyeEx(int port, int startType, int funcType, MHFPTZ_INITPARAM* ptzChannelParam);
STROVIN_API int PLAY_StartFisheyeMPTZ(int port, int startType, int funcType, MHFPTZ_INITPARAM* ptzChannelParam,
                                      int ptzChannelNum, FISHEYE_SIZE* imgMaxOutput);
// The operations of PLAY_OptFisheyeParams (its low byte counts): options
// set or read, or, for PLAY_FISHEYE_OPT_EPTZ, a FISHEYE_EPTZPARAM command
// passed in its place.
#define PLAY_FISHEYE_OPT_SET 0
#define PLAY_FISHEYE_OPT_GET 1
#define PLAY_FISHEYE_OPT_EPTZ 2
// Calibrate modes (calibrateMode) that a 3-D render draws itself, as it
// does FISHEYE_CALIB_ORIGINAL: set with PLAY_FISHEYE_OPT_SET they answer 1
// and, the render of this platform drawing no fisheye, change nothing.
// Calibrate modes 29 and 30 are refused.
#define PLAY_FISHEYE_CALIB_RENDER_A 26
#define PLAY_FISHEYE_CALIB_RENDER_B 27
#define PLAY_FISHEYE_CALIB_RENDER_C 28
STROVIN_API int PLAY_OptFisheyeParams(int port, int operation, FISHEYE_OPTPARAM* options);
STROVIN_API int PLAY_FisheyeEptzUpdate(int port, FISHEYE_EPTZPARAM* command, int secondRegion);
STROVIN_API int PLAY_FisheyeSecondRegion(int port, void* window, FISHEYE_OPTPARAM* options, int enable);
STROVIN_API int PLAY_StopFisheye(int port);
// The library's transforms; their answers (0 success) are passed on.
STROVIN_API int PLAY_FisheyeTrancFormCoordinate(FISHRECTIFY_INFO* info, FISHEYE_POINT2D* in, FISHEYE_POINT2D* out);
STROVIN_API int PLAY_FisheyeTrancFormCurve(FISHRECTIFY_INFO* info, FISHEYE_POINT2D* from, FISHEYE_POINT2D* to,
                                           int* count, FISHEYE_POINT2D* out);
// Not supported: 0.
STROVIN_API int PLAY_SetFisheyeParams(int port, void* params);
STROVIN_API int PLAY_FisheyeGetPosition(int port, void* params);
STROVIN_API int PLAY_OldFisheyeEptzUpdate(int port, void* params);
STROVIN_API int PLAY_FisheyeTrancFormTrackFrame(int port, void* frame, int length);

STROVIN_API int PLAY_StartDeHaze(int port);
STROVIN_API int PLAY_SetDehazeParams(int port, int airLightValue, int autoLightOn, int autoRun);
STROVIN_API int PLAY_StopDeHaze(int port);
STROVIN_API int PLAY_StartIVSE(int port);
// params: a 48-byte IVSE record whose first field is its function type.
STROVIN_API int PLAY_SetIVSEParams(int port, void* params, int enable);
STROVIN_API int PLAY_StopIVSE(int port);
// level 0 to 6 (others are brought to the nearer end); algMode is handed to
// the optional edge-enhancement library unchanged.
STROVIN_API int PLAY_StartEdgeEnhance(int port, int level, int algMode);
STROVIN_API int PLAY_StopEdgeEnhance(int port);
STROVIN_API int PLAY_StartVideoStable(int port);
STROVIN_API int PLAY_StopVideoStable(int port);

#ifdef __cplusplus
}  // extern "C"
#endif

#pragma once
// Single points and window outlines between the dewarped windows, the
// viewing sphere, the fisheye picture and the panorama.
#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

constexpr int kChainLength = 160;

// Pixel `point` of `rect` in the view of views[activeView] to a track
// position (1/1024 of the picture side) of the fisheye picture: 0 or -4.
int GetBlockFisheyePoint(void* handle, int32_t fov[2], SphereCoordinate centre, MapRect* rect, FISHEYE_Point2D point,
                         FISHEYE_Point2D* out);
// A point of the layout (1/1024 of its extent) in window `window`: 0 or -4.
int SinglePointToFisheye(void* handle, int window, FISHEYE_Point2D point, FISHEYE_Point2D* out);
// `count` pixels of a stand-alone region (fields, axes, lens radius and
// circle centre in pixels) to source pixels; -4 stops at the first pixel
// outside `rect` (earlier points stay written).
int CalcFisheyePoint(int32_t fov[2], int16_t axisX[3], int16_t axisY[3], int radius, FISHEYE_Point2D centre,
                     SphereCoordinate view, MapRect* rect, FISHEYE_Point2D* in, FISHEYE_Point2D* out, int count);
// Where a sphere point, or a map coordinate of the fisheye picture, lies on
// the panorama overview (pixels): 0 or -4 for a layout without one.
int SpherePointMapToPanorama(ParaInstance* p, const SphereCoordinate* sphere, FISHEYE_Point2D* out);
int FisheyePointMapToPanorama(ParaInstance* p, const FISHEYE_Point2D* in, FISHEYE_Point2D* out);
// 1 when the sphere point lies in the view of window `window`, else 0.
int SpherePointIsInRegion(ParaInstance* p, int window, const SphereCoordinate* sphere);
// The outline of a window on the original view or on the panorama, in the
// handle's chain (normalised positions, (-1, -1) unused): 0, -4 or -7.
int GetChainOnOriginal(ParaInstance* p, int window);
int GetChainOnPanorama(ParaInstance* p, int window);

}  // namespace fisheye

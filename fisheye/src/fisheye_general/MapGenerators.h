#pragma once
// Map generators of the general variant: panorama strips of the ceiling and
// floor mounts, the wall panorama and the perspective view of one region.
// Angles here are fine angles (1/16384 degree) unless named otherwise.
#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

// 16384 tan((i/16 - 89) degree) for i = 0..2848, then three zeros.
constexpr int kTanEntries = 2849 + 3;
extern const int32_t* const M_TAN;

int GetMapCeil360General(void* handle, MapRect* rect);
int GetMapFloor360General(void* handle, MapRect* rect);
int GetMapCeil180General(void* handle, MapRect* rect);
int GetMapFloor180General(void* handle, MapRect* rect);
int GetMapWall180General(void* handle, MapRect* rect);
// angles: horizontal then vertical field (sphere angles); centre: the view's
// (tilt, pan). -4 for an empty rectangle or one the grid cannot hold.
int GetBlockMapGeneral(void* handle, int* angles, SphereCoordinate centre, MapRect* rect);
// The same on a coarse grid of 2^shift-pixel blocks.
int BlockMapWithGrid(void* handle, int* angles, SphereCoordinate centre, MapRect* rect, int shift);

// The perspective camera of a region: the plane through the view centre
// spanned by the view axes, cut to the fields. Pixel (column, row) of a
// width x height window becomes a ray, and the ray the offset (1/8 pixel)
// from the circle centre at which the equidistant lens of imageRadius shows
// it (before the picture rotation).
struct RegionProjection {
    int64_t corner[3], colStep[3], rowStep[3];
};
RegionProjection MakeRegionProjection(const int* angles, SphereCoordinate centre, const int16_t axisX[3],
                                      const int16_t axisY[3], int32_t width, int32_t height, int64_t centreRadius,
                                      int64_t lensRadius);
void ProjectRegionPixel(const RegionProjection& q, int64_t imageRadius, int32_t row, int32_t column, int64_t* dx,
                        int64_t* dy);

// The view axes of a region for a mount index (0 wall, 1 ceiling, 2 floor).
void GetDirectionVector(int mountKind, const SphereCoordinate* view, int16_t axisX[3], int16_t axisY[3], int enabled);
void VectorCross(const int16_t a[3], const int32_t b[3], int16_t out[3]);

// The map of an original-circle window: the whole circle scaled into it.
int ScaleYUV420Planar(ParaInstance* p, MapRect* rect, int32_t window);

}  // namespace fisheye

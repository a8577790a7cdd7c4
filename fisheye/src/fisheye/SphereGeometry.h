#pragma once
// The viewing sphere of an equidistant lens (distance from the circle centre
// proportional to the angle from the optical axis, the rim at 90 degrees),
// the wall coordinates of a wall-mounted lens, and the library's
// trigonometric tables.
//
// Units: sphere angles in 1/1024 degree; table indices in 1/16 degree; table
// values and unit-sphere components in fixed point (tables 16384 = 1.0,
// unit-sphere points 8388608 = 1.0).
#include <cstdint>

#include "fisheye.h"

namespace fisheye {

// (tilt, pan) on the sphere, or (V, Hz) for wall coordinates.
struct SphereCoordinate {
    int32_t tilt;
    int32_t pan;
};

constexpr int32_t kSphereDegree = 1024;
constexpr int32_t kSphereQuarter = 90 * kSphereDegree;  // 92160, the rim
constexpr int32_t kSphereTurn = 360 * kSphereDegree;    // 368640
constexpr int32_t kHalfTurn = 2 * kSphereQuarter;       // 184320, 180 degrees
// The range of an option's angle, and the fine angle (55 degrees) a wall
// panorama's edges start from.
constexpr int32_t kOptionTurn = 360 * FISHEYE_ANGLE_UNITS;  // 46080
constexpr int32_t kFineWallNeutral = 0xdc000;
constexpr double kPi = 3.1415926535897;

// trunc(16384 sin/cos(i/16 degree)) for i = 0..5760, then seven zeros.
constexpr int kTrigEntries = 5761 + 7;
// trunc(16384 arccos((k - 1024)/1024) / pi) for k = 0..2048, then three zeros.
constexpr int kAcosEntries = 2049 + 3;
extern const int16_t* const M_SIN;
extern const int16_t* const M_COS;
extern const int16_t* const M_ACOS;

// A table at a sphere angle, linear between its 1/16-degree entries.
int16_t InterpolatedSin(int32_t sphereAngle);
int16_t InterpolatedCos(int32_t sphereAngle);

// (x, y) in the circle's bounding square (centre at (r, r)); `centre` is not
// used. The +x axis gives pan 368640, not 0. A radius below 1 gives (0, 0).
SphereCoordinate ToSphereCoordinate(int x, int y, const void* centre, int r);
// The point of the bounding square; clamps the caller's tilt to 0..92159 and
// pan to 0..368639 in place.
FISHEYE_Point2D ToFisheyeCoordinate(int* sphere, const void* centre, int r);
// Unit-sphere points (x, y, z), z along the optical axis.
void Sphere2Point(const int* sphere, int reserved, int* out);
void wallSphere2Point(SphereCoordinate wall, int reserved, int* out);
SphereCoordinate ToWallCoordinate(const int* sphere);
SphereCoordinate WallCoordinateToFisheye(SphereCoordinate wall);

}  // namespace fisheye

/*
 * Converts between points in the lens circle, tilt and pan on the viewing sphere, and wall
 * coordinates. Sines and cosines come from fixed-point tables built once, while the inverse angles
 * use floating point. The two wall conversions go through a unit-sphere point: one set of angles
 * becomes x, y, z and the other set is read back from it.
 */
#include "fisheye/SphereGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fisheye {

namespace {

constexpr double kTwoPi = 6.2831853071794;
constexpr double kUnitPoint = 8388608.0;

struct Tables {
    std::array<int16_t, kTrigEntries> sine{};
    std::array<int16_t, kTrigEntries> cosine{};
    std::array<int16_t, kAcosEntries> arccos{};
    Tables()
    {
        for (int i = 0; i <= 5760; ++i) {
            const double radians = i / 16.0 * M_PI / 180.0;
            sine[i] = static_cast<int16_t>(std::trunc(16384.0 * std::sin(radians)));
            cosine[i] = static_cast<int16_t>(std::trunc(16384.0 * std::cos(radians)));
        }
        for (int k = 0; k <= 2048; ++k)
            arccos[k] = static_cast<int16_t>(std::trunc(16384.0 * std::acos((k - 1024) / 1024.0) / M_PI));
    }
};

// Built on first use, so the exported pointers below find finished tables during static
// initialisation.
const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

int16_t Interpolated(const int16_t* table, int32_t angle)
{
    // Angles outside one turn would index past the table.
    angle = std::clamp(angle, 0, kSphereTurn);
    // One table step is 64 sphere units: angle 100 is entry 1 plus 36/64 of the way to entry 2. At
    // a full turn i is 5760 and entry 5761 is still read, with weight 0, so the padding after the
    // table is needed.
    const int i = angle >> 6, f = angle & 63;
    return static_cast<int16_t>((table[i] * (64 - f) + table[i + 1] * f) >> 6);
}

// An atan2 angle as a sphere angle, a non-positive one taken a turn on.
int32_t PanOf(double y, double x)
{
    double phi = std::atan2(y, x);
    if (phi <= 0) phi += kTwoPi;
    return static_cast<int32_t>(phi * 180.0 * 1024.0 / kPi);
}

int32_t ArcCosAngle(double unit)
{
    // Fixed-point rounding can push a component slightly past 1, where acos would give NaN.
    return static_cast<int32_t>(std::acos(std::clamp(unit, -1.0, 1.0)) * 180 * 1024 / kPi);
}

}  // namespace

const int16_t* const M_SIN = TheTables().sine.data();
const int16_t* const M_COS = TheTables().cosine.data();
const int16_t* const M_ACOS = TheTables().arccos.data();

int16_t InterpolatedSin(int32_t sphereAngle) { return Interpolated(M_SIN, sphereAngle); }
int16_t InterpolatedCos(int32_t sphereAngle) { return Interpolated(M_COS, sphereAngle); }

SphereCoordinate ToSphereCoordinate(int x, int y, const void*, int r)
{
    if (r < 1) return {0, 0};
    const int dx = x - r, dy = y - r;
    const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
    // Distance is proportional to tilt: half the radius is 45 degrees, 46080. Corners of the
    // square lie beyond the rim and give more than 92160.
    return {static_cast<int32_t>(distance * 900.0 / r * 1024.0 / 10.0), PanOf(dy, dx)};
}

FISHEYE_Point2D ToFisheyeCoordinate(int* sphere, const void*, int r)
{
    sphere[0] = std::clamp(sphere[0], 0, kSphereQuarter - 1);
    sphere[1] = std::clamp(sphere[1], 0, kSphereTurn - 1);
    // The distance from the centre in 1/32 pixel; with the table's 14 bits that makes the shift of
    // 19. Tilt 46080 and r = 1000 give 16000, so pan 0 lands on x = 1500.
    const int64_t g = static_cast<int64_t>(sphere[0] / 900.0 * 10.0 / 1024.0 * r * 32.0);
    const int64_t c = InterpolatedCos(sphere[1]), s = InterpolatedSin(sphere[1]);
    return {static_cast<int16_t>(((g * c) >> 19) + r), static_cast<int16_t>(((g * s) >> 19) + r)};
}

void Sphere2Point(const int* sphere, int, int* out)
{
    const int32_t sinT = InterpolatedSin(sphere[0]), cosT = InterpolatedCos(sphere[0]);
    const int32_t sinP = InterpolatedSin(sphere[1]), cosP = InterpolatedCos(sphere[1]);
    // Two 14-bit factors make 28 bits, and the shift leaves 23, the same scale as cosT * 512.
    out[0] = (sinT * cosP) >> 5;
    out[1] = (sinT * sinP) >> 5;
    out[2] = cosT * 512;
}

void wallSphere2Point(SphereCoordinate wall, int, int* out)
{
    const int32_t sinV = InterpolatedSin(wall.tilt), cosV = InterpolatedCos(wall.tilt);
    const int32_t sinH = InterpolatedSin(wall.pan), cosH = InterpolatedCos(wall.pan);
    // The wall's polar axis is y, so y and z change places compared with Sphere2Point.
    out[0] = (sinV * cosH) >> 5;
    out[2] = (sinV * sinH) >> 5;
    out[1] = cosV * 512;
}

SphereCoordinate ToWallCoordinate(const int* sphere)
{
    int p[3];
    Sphere2Point(sphere, 0, p);
    // The optical axis (0, 0, 1) becomes 90 degrees in both angles, the middle of the wall view.
    return {ArcCosAngle(p[1] / kUnitPoint), PanOf(p[2], p[0])};
}

SphereCoordinate WallCoordinateToFisheye(SphereCoordinate wall)
{
    int p[3];
    wallSphere2Point(wall, 0, p);
    return {ArcCosAngle(p[2] / kUnitPoint), PanOf(p[1], p[0])};
}

}  // namespace fisheye

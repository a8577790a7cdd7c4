#pragma once
// The show-mode families and the limits every electronic-PTZ path shares:
// which layouts move which way, the field-of-view clamp by window shape and
// the tilt limit that keeps a view's lower edge above the horizon.
#include <cstdint>

#include "fisheye/SphereGeometry.h"

namespace fisheye {

inline bool InSpan(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Region layouts of the ceiling, floor and wall mounts.
inline bool CeilingWide(int m) { return InSpan(m, 7, 8) || InSpan(m, 15, 24) || m == 26 || m == 27; }
inline bool FloorWide(int m) { return InSpan(m, 12, 13) || InSpan(m, 29, 38) || m == 40 || m == 41; }
inline bool WallWide(int m) { return m == 6 || m == 10 || m == 11 || m == 14 || InSpan(m, 43, 47); }
// Layouts whose regions tilt and pan one step per picture.
inline bool CeilingMoving(int m) { return InSpan(m, 7, 8) || InSpan(m, 15, 23) || m == 26 || m == 27 || m == 48; }
inline bool FloorMoving(int m) { return InSpan(m, 12, 13) || InSpan(m, 29, 37) || m == 40 || m == 41; }
inline bool WallMoving(int m) { return m == 6 || m == 10 || m == 11 || m == 14; }
inline bool CeilingPanning(int m) { return m == 2 || InSpan(m, 7, 8) || InSpan(m, 15, 23) || m == 26 || m == 27; }
inline bool FloorPanningLeft(int m) { return m == 4 || InSpan(m, 12, 13) || InSpan(m, 30, 37) || m == 40 || m == 41; }
inline bool FloorPanningRight(int m) { return m == 4 || InSpan(m, 12, 13) || InSpan(m, 29, 37) || m == 40 || m == 41; }
inline bool PanoramaOnly(int m) { return InSpan(m, 1, 5) || m == 9; }

constexpr int32_t kFieldLow = 40960, kFieldHigh = 113664;  // 40 and 111 degrees
constexpr int32_t kWallBandLow = 11264, kWallBandHigh = 173056;

inline int32_t ClampTo(int32_t v, int32_t low, int32_t high) { return v > high ? high : v < low ? low : v; }

// The fields of a w x h window: the wider side's within 40..111 degrees,
// the other in proportion (upper bounds tested first). False for an empty
// window.
inline bool ClampFields(int32_t w, int32_t h, int32_t* hfov, int32_t* vfov)
{
    if (w < 1 || h < 1) return false;
    if (w > h) {
        *hfov = ClampTo(*hfov, kFieldLow, kFieldHigh);
        *vfov = ClampTo(*vfov, h * kFieldLow / w, h * kFieldHigh / w);
    } else {
        *vfov = ClampTo(*vfov, kFieldLow, kFieldHigh);
        *hfov = ClampTo(*hfov, w * kFieldLow / h, w * kFieldHigh / h);
    }
    return true;
}

// Keeps the view's lower edge inside the lens: tilt + vfov/2 at most 90
// degrees, tilt not negative.
inline int32_t LimitTilt(int32_t tilt, int32_t vfov)
{
    if (tilt + vfov / 2 > kSphereQuarter) return kSphereQuarter - vfov / 2;
    return tilt < 0 ? 0 : tilt;
}

// A pan brought back into one turn by one addition or subtraction.
inline int32_t WrapPan(int32_t pan)
{
    if (pan > kSphereTurn) pan -= kSphereTurn;
    if (pan < 0) pan += kSphereTurn;
    return pan;
}

}  // namespace fisheye

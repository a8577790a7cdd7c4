/*
 * Brings the coordinate map up to date for a show mode. GetWarpMap records the mount, which the
 * generators' callers read, and hands over to a builder for plain regions, regions with one
 * special window, or panoramas. Each builder runs Eptz_Ops first, because a pending command may
 * clear mapReady, then recomputes just the stale views in their window rectangles and sets
 * mapsBuilt on success. GetMapFourRegion and SampleBlockMap are further entry points that write to
 * the same map without that dispatch.
 */
#include "alg_fisheye/WarpMap.h"

#include <algorithm>

#include "alg_fisheye/EptzOps.h"
#include "fisheye_general/MapGenerators.h"
#include "fisheye_platform/DspVariant.h"

namespace fisheye {

namespace {

// The numbers matter beyond this file's switches, since mountKind is passed on to
// GetDirectionVector as it is.
enum MountKind { MOUNT_WALL = 0, MOUNT_CEILING = 1, MOUNT_FLOOR = 2 };

MapRect RectOf(ParaInstance* p, int window)
{
    const FISHEYE_WinInfo& w = LayoutWindow(p, window);
    return {w.x, w.y, static_cast<int16_t>(w.width), static_cast<int16_t>(w.height)};
}

bool PlatformKnown(const ParaInstance* p)
{
    const int platform = p->createParam ? p->createParam->platform : 0;
    return platform >= FISHEYE_PLATFORM_GENERAL_1 && platform <= FISHEYE_PLATFORM_GENERAL_5;
}

// View i's perspective map into `rect` of the map.
int Perspective(ParaInstance* p, int i, MapRect rect)
{
    // Eptz_Ops reads this same field to choose its target, so building a map also moves the
    // command target to that view.
    p->activeView = static_cast<int16_t>(i);
    RegionView& v = p->views[i];
    int angles[2] = {v.hfov, v.vfov};
    const SphereCoordinate centre{v.tilt, v.pan};
    // The axes are derived from the current tilt and pan on every rebuild; a centre changed by a
    // command would otherwise be paired with old axes.
    GetDirectionVector(p->mountKind, &centre, v.axisX, v.axisY, v.enabled);
    if (!PlatformKnown(p)) return FISHEYE_ERR_GENERAL;
    const int result = p->createParam->platform == FISHEYE_PLATFORM_DSP ? GetBlockMapDspC674(p, angles, centre, &rect)
                                                                        : GetBlockMapGeneral(p, angles, centre, &rect);
    // On failure mapReady stays clear, so the next call tries this view again.
    if (result != 0) return result;
    v.mapReady = 1;
    return 0;
}

int Panorama(ParaInstance* p, int window)
{
    MapRect rect = RectOf(p, window);
    if (!PlatformKnown(p)) return FISHEYE_ERR_GENERAL;
    // mountKind has to be set beforehand; a value other than wall or ceiling is treated as floor.
    // Marking the view ready is left to the caller.
    switch (p->mountKind) {
    case MOUNT_WALL: return GetMapWall180General(p, &rect);
    case MOUNT_CEILING: return GetMapCeil360General(p, &rect);
    default: return GetMapFloor360General(p, &rect);
    }
}

int Regions(ParaInstance* p, int special, int n)
{
    // A special index of -1 matches no view, so all n are considered. The first error ends the
    // loop, but views finished before it stay ready and are skipped at the next attempt.
    for (int i = 0; i < n; ++i) {
        if (i == special || p->views[i].mapReady) continue;
        const int result = Perspective(p, i, RectOf(p, i));
        if (result != 0) return result;
    }
    return 0;
}

int NRegion(ParaInstance* p, int n)
{
    Eptz_Ops(p);
    const int result = Regions(p, -1, n);
    if (result != 0) return result;
    p->mapsBuilt = 1;
    return 0;
}

// Regions and one special window built last, the original circle or a panorama.
int RegionsAndSpecial(ParaInstance* p, int special, int n, bool panorama)
{
    Eptz_Ops(p);
    // n counts the special window too: mode 19 passes 4 and 9, so regions 0 to 3 and 5 to 8 are
    // built here and window 4 follows.
    const int result = Regions(p, special, n);
    if (result != 0) return result;
    if (!p->views[special].mapReady) {
        p->activeView = static_cast<int16_t>(special);
        MapRect rect = RectOf(p, special);
        if (panorama) Panorama(p, special);
        else ScaleYUV420Planar(p, &rect, special);
        p->views[special].mapReady = 1;
    }
    p->mapsBuilt = 1;
    return 0;
}

int SinglePanorama(ParaInstance* p)
{
    Eptz_Ops(p);
    if (!p->views[0].mapReady) {
        p->activeView = 0;
        Panorama(p, 0);
        p->views[0].mapReady = 1;
    }
    p->mapsBuilt = 1;
    return 0;
}

int DoublePanorama(ParaInstance* p)
{
    Eptz_Ops(p);
    // One generator call covers both strips, so a single stale view means computing the two
    // together.
    if (!p->views[0].mapReady || !p->views[1].mapReady) {
        p->activeView = 0;
        MapRect rect = RectOf(p, 0);
        // The second strip is taken to lie directly below the first with equal height: a window 0
        // of 1280 x 360 gives a rectangle of 1280 x 720.
        rect.height = static_cast<int16_t>(rect.height * 2);
        if (PlatformKnown(p)) {
            if (p->mountKind == MOUNT_CEILING) GetMapCeil180General(p, &rect);
            else if (p->mountKind == MOUNT_FLOOR) GetMapFloor180General(p, &rect);
        }
        p->views[0].mapReady = p->views[1].mapReady = 1;
    }
    p->mapsBuilt = 1;
    return 0;
}

}  // namespace

// Paired ceiling and floor modes such as 15 and 29 differ here only in the mount. An unlisted mode
// returns FISHEYE_ERR_PARAM before the mount is changed or a pending command is run.
int GetWarpMap(void* handle, int mode)
{
    auto* p = static_cast<ParaInstance*>(handle);
    auto mount = [&](int kind) { p->mountKind = static_cast<uint8_t>(kind); };
    switch (mode) {
    case 1: mount(MOUNT_WALL); return SinglePanorama(p);
    case 2: mount(MOUNT_CEILING); return SinglePanorama(p);
    case 4: mount(MOUNT_FLOOR); return SinglePanorama(p);
    case 3: mount(MOUNT_CEILING); return DoublePanorama(p);
    case 5: mount(MOUNT_FLOOR); return DoublePanorama(p);
    case 9: mount(MOUNT_CEILING); return RegionsAndSpecial(p, 0, 1, false);
    case 15: case 29: mount(mode == 15 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 0, 2, false);
    case 21: case 35: mount(mode == 21 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 0, 3, false);
    case 16: case 30: mount(mode == 16 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 0, 4, false);
    case 20: case 34: mount(mode == 20 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 0, 5, false);
    case 19: case 33: mount(mode == 19 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 4, 9, false);
    case 26: case 40: mount(mode == 26 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 2, 3, false);
    case 27: case 41: mount(mode == 27 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 4, 5, false);
    case 17: case 31: mount(mode == 17 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 1, 2, true);
    case 18: case 32: mount(mode == 18 ? MOUNT_CEILING : MOUNT_FLOOR); return RegionsAndSpecial(p, 6, 7, true);
    case 22: case 48: mount(MOUNT_CEILING); return NRegion(p, 1);
    case 36: mount(MOUNT_FLOOR); return NRegion(p, 1);
    case 23: case 37: mount(mode == 23 ? MOUNT_CEILING : MOUNT_FLOOR); return NRegion(p, 2);
    case 24: case 38: mount(mode == 24 ? MOUNT_CEILING : MOUNT_FLOOR); return NRegion(p, 4);
    case 46: mount(MOUNT_WALL); return NRegion(p, 4);
    case 43: mount(MOUNT_WALL); return RegionsAndSpecial(p, 0, 4, true);
    case 44: mount(MOUNT_WALL); return RegionsAndSpecial(p, 0, 5, true);
    case 45: mount(MOUNT_WALL); return RegionsAndSpecial(p, 4, 9, true);
    case 47: mount(MOUNT_WALL); return RegionsAndSpecial(p, 4, 5, true);
    default: return FISHEYE_ERR_PARAM;
    }
}

}  // namespace fisheye

// The layout's own windows are not consulted and mapsBuilt stays as it was.
int GetMapFourRegion(void* handle)
{
    // Views 0 to 3 fill the quarters from top left to bottom right, row by row. The mount is used
    // as last set, so it must already suit these views. With an odd map size the last column or
    // row is not covered: a width of 1281 gives two quarters of 640.
    auto* p = static_cast<fisheye::ParaInstance*>(handle);
    fisheye::Eptz_Ops(p);
    const int16_t w = static_cast<int16_t>(p->map.width / 2), h = static_cast<int16_t>(p->map.height / 2);
    const MapRect quarters[4] = {{0, 0, w, h}, {w, 0, w, h}, {0, h, w, h}, {w, h, w, h}};
    for (int i = 0; i < 4; ++i) {
        if (p->views[i].mapReady) continue;
        const int result = fisheye::Perspective(p, i, quarters[i]);
        if (result != 0) return result;
    }
    return 0;
}

int SampleBlockMap(void* handle, MapRect* rect)
{
    auto* p = static_cast<fisheye::ParaInstance*>(handle);
    // Only the part of the rectangle inside the map is written.
    const int top = std::max<int>(rect->y, 0), left = std::max<int>(rect->x, 0);
    // Clipping the bounds to the map keeps the writes inside points when the rectangle hangs over
    // an edge.
    const int bottom = std::min<int>(rect->y + rect->height, p->map.height);
    const int right = std::min<int>(rect->x + rect->width, p->map.width);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) {
            // Offsets count from the rectangle's own corner, not the clipped one, so clipping does
            // not shift the picture: with rect->x = -10 the first column written has j = 10.
            const int i = row - rect->y, j = col - rect->x;
            FISHEYE_Point2D& e = p->map.points[size_t(row) * p->map.width + col];
            // The aspect factors are in 64ths of an entry unit per map pixel: aspectX = 128 and j
            // = 10 store 20.
            e.x = static_cast<int16_t>((p->aspectX * j) >> 6);
            e.y = static_cast<int16_t>((i * p->aspectY) >> 6);
        }
    return 0;
}

int ALG_DeWarp(CoordinateMap*, int, int, FISHEYE_Img*, int, int, FISHEYE_Img*) { return 0; }

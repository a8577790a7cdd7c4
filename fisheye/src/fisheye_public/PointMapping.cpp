/*
 * Converts positions between the output windows, the fisheye source, the sphere and the panorama,
 * and traces a window's outline on an overview picture. Window pixels go through the region
 * projection to reach the source, while source points go through sphere coordinates to reach the
 * panorama. The two chain functions instead read the finished map along the window's border and
 * store the converted points in the instance's shared chain buffer, so the maps must be built
 * first and each successful call replaces the previous outline. Rotation, aspect and panorama
 * shift all come from the instance.
 */
#include "fisheye_public/PointMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "alg_fisheye/EptzRules.h"
#include "fisheye_general/MapGenerators.h"
#include "fisheye_public/LayoutCatalogue.h"

namespace fisheye {

namespace {

constexpr int32_t kPanoramaRows = 78848;  // 77 degrees of elevation
// 89 degrees in fine angles; the shift by 4 where it is used converts a difference to sphere
// angles.
constexpr int32_t kFineUpperRef = 1458176;

bool CeilingPanoramaMode(int calibrate) { return calibrate == 3 || calibrate == 4 || calibrate == 12; }

// The overview's size when the layout has one, else the virtual 1080 square.
void OverviewSize(const ParaInstance* p, int32_t* W, int32_t* H)
{
    *W = *H = 1080;
    if (p->overviewWindow >= 0) {
        *W = LayoutWindow(p, p->overviewWindow).width;
        *H = LayoutWindow(p, p->overviewWindow).height;
    }
}

int32_t WrapColumn(int32_t x, int32_t W)
{
    // Corrects by one width only, so x must lie less than a full width outside the picture. With W
    // = 1080, column 1080 becomes 0 and -1 becomes 1079.
    if (x > W - 1) return x - W;
    return x < 0 ? x + W : x;
}

// Ceiling and floor panorama position of a sphere point; false for other
// calibrate modes.
bool RingPanorama(const ParaInstance* p, int mount, int calibrate, const SphereCoordinate& s, int32_t W, int32_t H,
                  FISHEYE_Point2D* out)
{
    if (!CeilingPanoramaMode(calibrate)) return false;
    if (mount == FISHEYE_MOUNT_CEIL) {
        const int32_t h = WrapPan(s.pan + 8 * p->panoAppliedShift);
        // Pan zero falls on the left column and half a turn near the middle: 539 for W = 1080.
        // Rows run from a tilt of a quarter turn at the top to 77 degrees less at the bottom, and
        // are not clamped.
        const int32_t x = WrapColumn(static_cast<int32_t>(int64_t(W - 1) * h / kSphereTurn), W);
        *out = {static_cast<int16_t>(x),
                static_cast<int16_t>(int64_t(kSphereQuarter - s.tilt) * (H - 1) / kPanoramaRows)};
        return true;
    }
    if (mount == FISHEYE_MOUNT_FLOOR) {
        const int32_t h = WrapPan(s.pan - 8 * p->panoAppliedShift);
        // The floor view runs the opposite way to the ceiling one: pan is made signed so that zero
        // lands in the middle column and columns fall as pan grows. Rows are reversed too, with a
        // tilt of 13 degrees (13312) at the top.
        const int32_t signedPan = h <= kSphereTurn / 2 ? h : h - kSphereTurn;
        const int32_t x = WrapColumn(static_cast<int32_t>(int64_t(kSphereTurn / 2 - signedPan) * (W - 1) / kSphereTurn), W);
        *out = {static_cast<int16_t>(x), static_cast<int16_t>(int64_t(H - 1) * (s.tilt - 13312) / kPanoramaRows)};
        return true;
    }
    return false;
}

FISHEYE_Point2D WallPanorama(const ParaInstance* p, const SphereCoordinate& s, int32_t W, int32_t H)
{
    const int sphere[2] = {s.tilt, s.pan};
    const SphereCoordinate w = ToWallCoordinate(sphere);
    // The width covers half a turn, with pan zero at the right edge, so no column wrap is needed.
    // The height covers 110 degrees (112640), moved by the distance of panoUpper from the
    // reference.
    const int64_t x = int64_t(2 * kSphereQuarter - w.pan) * (W - 1) / (2 * kSphereQuarter);
    const int64_t y = int64_t(2 * kSphereQuarter - w.tilt - ((kFineUpperRef - p->panoUpper) >> 4)) * (H - 1) / 112640;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// The sampled positions of an edge of n pixels: 39 evenly spaced, or every
// one of a short edge.
struct EdgeSamples {
    // An edge of 1920 pixels gives a step of 49 and a last sample at 1862; the corner entry that
    // follows closes the gap. Four edges of 39 samples plus four corners make the 160 points of
    // the chain.
    int32_t count, step;
    explicit EdgeSamples(int32_t n) : count(n > 38 ? 39 : n), step(n > 38 ? n / 39 : 1) {}
};

// The map entry at pixel (column, row) of a window, or null outside the map.
const FISHEYE_Point2D* EntryOf(const ParaInstance* p, const FISHEYE_WinInfo& win, int32_t column, int32_t row)
{
    const int32_t x = win.x + column, y = win.y + row;
    if (x < 0 || y < 0 || x >= p->map.width || y >= p->map.height || p->map.points == nullptr) return nullptr;
    // The map's width is the row pitch, and the 64-bit product keeps the offset from overflowing.
    return p->map.points + int64_t(y) * p->map.width + x;
}

// Walks a window's outline clockwise from the top-left corner: the four
// edges by their samples, each followed by the corner entry `between`
// gives; calls `visit` with each map entry (null outside the map).
template <typename Between, typename Visit>
void WalkOutline(const ParaInstance* p, const FISHEYE_WinInfo& win, Between between, Visit visit)
{
    const int32_t W = win.width, H = win.height;
    const EdgeSamples across(W), down(H);
    int n = 0;
    auto at = [&](int32_t column, int32_t row) {
        // The count stops visits at the end of the chain buffer. Entries outside the map are still
        // visited as null, so each sample keeps its place in the outline.
        if (n++ < kChainLength) visit(EntryOf(p, win, column, row));
    };
    for (int i = 0; i < across.count; ++i) at(i * across.step, 0);
    between(0, at, across, down);
    for (int i = 0; i < down.count; ++i) at(W - 1, i * down.step);
    between(1, at, across, down);
    for (int i = 0; i < across.count; ++i) at(W - 1 - i * across.step, H - 1);
    between(2, at, across, down);
    for (int i = 0; i < down.count; ++i) at(0, H - 1 - i * down.step);
    between(3, at, across, down);
}

// Short edges give fewer samples than the buffer holds, so without this the tail would still show
// points of an earlier outline.
void ClearChain(ParaInstance* p) { std::fill(p->chain, p->chain + kChainLength, FISHEYE_Point2D{-1, -1}); }

}  // namespace

int GetBlockFisheyePoint(void* handle, int32_t fov[2], SphereCoordinate centre, MapRect* rect, FISHEYE_Point2D point,
                         FISHEYE_Point2D* out)
{
    auto* p = static_cast<ParaInstance*>(handle);
    if (rect->width < 1 || rect->height < 1 || p->srcWidth < 1 || p->srcHeight < 1) return FISHEYE_ERR_PARAM;
    // The axes come from the active view, not from an argument, so a caller must set activeView
    // first.
    const RegionView& v = p->views[std::clamp<int>(p->activeView, 0, 8)];
    const RegionProjection q =
        MakeRegionProjection(fov, centre, v.axisX, v.axisY, rect->width, rect->height, p->phoneRadius, p->radius);
    int64_t dx, dy;
    ProjectRegionPixel(q, p->radius, point.y, point.x, &dx, &dy);
    // The offset is turned by the lens rotation, whose cosine and sine are in 1/16384, and added
    // to the centre in eighths of a pixel. The result is in 1/1024 of the source size: X = 7680
    // with aspect 1024 and a width of 1920 gives 512.
    const int64_t X = p->centerX * 8 + ((dx * p->rotCos - dy * p->rotSin) >> 14);
    const int64_t Y = p->centerY * 8 + ((dx * p->rotSin + dy * p->rotCos) >> 14);
    *out = {static_cast<int16_t>(((X * p->aspectX) >> 3) / p->srcWidth),
            static_cast<int16_t>(((Y * p->aspectY) >> 3) / p->srcHeight)};
    return 0;
}

int SinglePointToFisheye(void* handle, int window, FISHEYE_Point2D point, FISHEYE_Point2D* out)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const FISHEYE_OutputFormat* format = p->optParam->outputFormat;
    if (window < 0 || window >= format->windowCount || window > 8) return FISHEYE_ERR_PARAM;
    RegionView& v = p->views[window];
    const SphereCoordinate centre{v.tilt, v.pan};
    // The view's axes are passed here before GetBlockFisheyePoint reads the same arrays, which it
    // finds through the activeView set below. That setting stays changed after the call.
    GetDirectionVector(p->mountKind, &centre, v.axisX, v.axisY, v.enabled);
    int32_t fov[2] = {v.hfov, v.vfov};
    const FISHEYE_WinInfo& win = format->windows[window];
    MapRect rect{win.x, win.y, static_cast<int16_t>(win.width), static_cast<int16_t>(win.height)};
    p->activeView = static_cast<int16_t>(window);
    // The input is in 1/1024 of the whole layout: x = 512 of a total width of 1920 is pixel 960,
    // which is column 0 of a window starting there.
    const FISHEYE_Point2D pixel{static_cast<int16_t>(point.x * format->totalWidth / 1024 - rect.x),
                                static_cast<int16_t>(point.y * format->totalHeight / 1024 - rect.y)};
    return GetBlockFisheyePoint(p, fov, centre, &rect, pixel, out);
}

int CalcFisheyePoint(int32_t fov[2], int16_t axisX[3], int16_t axisY[3], int radius, FISHEYE_Point2D centre,
                     SphereCoordinate view, MapRect* rect, FISHEYE_Point2D* in, FISHEYE_Point2D* out, int count)
{
    if (rect->width < 1 || rect->height < 1) return FISHEYE_ERR_PARAM;
    const RegionProjection q = MakeRegionProjection(fov, view, axisX, axisY, rect->width, rect->height, radius, radius);
    for (int i = 0; i < count; ++i) {
        // A point outside the rectangle ends the run with an error, but the points before it have
        // already been written to out.
        if (in[i].x < 0 || in[i].x >= rect->width || in[i].y < 0 || in[i].y >= rect->height) return FISHEYE_ERR_PARAM;
        int64_t dx, dy;
        ProjectRegionPixel(q, radius, in[i].y, in[i].x, &dx, &dy);
        // Offsets are in eighths of a pixel, so the centre is scaled to match before the shift: dx
        // = 20 with a centre of 100 gives 102. Neither rotation nor aspect is applied.
        out[i] = {static_cast<int16_t>((dx + 8 * centre.x) >> 3), static_cast<int16_t>((dy + 8 * centre.y) >> 3)};
    }
    return 0;
}

int SpherePointMapToPanorama(ParaInstance* p, const SphereCoordinate* sphere, FISHEYE_Point2D* out)
{
    int32_t W, H;
    OverviewSize(p, &W, &H);
    if (W < 1 || H < 2) return FISHEYE_ERR_PARAM;
    const int mount = p->optParam->mountMode, calibrate = p->optParam->calibrateMode;
    if (RingPanorama(p, mount, calibrate, *sphere, W, H, out)) return 0;
    if (mount == FISHEYE_MOUNT_WALL &&
        (calibrate == 3 || calibrate == 8 || calibrate == 11 || calibrate == 14 || calibrate == 21)) {
        *out = WallPanorama(p, *sphere, W, H);
        return 0;
    }
    return FISHEYE_ERR_PARAM;
}

int FisheyePointMapToPanorama(ParaInstance* p, const FISHEYE_Point2D* in, FISHEYE_Point2D* out)
{
    if (p->aspectX <= 0 || p->aspectY <= 0 || p->radius < 1) return FISHEYE_ERR_PARAM;
    // Undoes the aspect scaling, then drops the three fraction bits: 8000 at aspect 1024 is pixel
    // 1000. The next line moves the origin to the corner of the square around the lens circle.
    const int32_t px = ((in->x * 1024 / p->aspectX) >> 3), py = ((in->y * 1024 / p->aspectY) >> 3);
    const SphereCoordinate s = ToSphereCoordinate(px + p->radius - p->centerX, py + p->radius - p->centerY, nullptr, p->radius);
    int32_t W, H;
    OverviewSize(p, &W, &H);
    if (W < 1 || H < 2) return FISHEYE_ERR_PARAM;
    const int mount = p->optParam->mountMode, calibrate = p->optParam->calibrateMode;
    if (RingPanorama(p, mount, calibrate, s, W, H, out)) return 0;
    // Mode 18 is accepted here but not by SpherePointMapToPanorama, so the two lists are not
    // interchangeable.
    const bool wallMode = calibrate == 3 || calibrate == 8 || calibrate == 11 || calibrate == 14 || calibrate == 18 ||
                          calibrate == 21;
    if (mount != FISHEYE_MOUNT_WALL || !wallMode) return FISHEYE_ERR_PARAM;
    *out = WallPanorama(p, s, W, H);
    if (p->createParam->startType == FISHEYE_START_WALL_CUT) {
        const int32_t fromTop = std::clamp(py - (p->centerY - p->radius), 0, 2 * p->radius);
        // Fine angle covered by one row. H is at least 2 by the check above, so the division is
        // defined; a band of zero is refused because it is the divisor below.
        const int32_t band = (p->panoUpper + p->panoLower) / (H - 1);
        if (band == 0) return FISHEYE_ERR_PARAM;
        // Position across the circle as a table index: 0 at the top, 1024 at the centre, 2048 at
        // the bottom.
        const int32_t k = std::clamp(fromTop * 1024 / p->radius, 0, 2048);
        out->y = static_cast<int16_t>((p->panoUpper - 180 * M_ACOS[k] + 1490944) / band);
    }
    return 0;
}

int SpherePointIsInRegion(ParaInstance* p, int window, const SphereCoordinate* sphere)
{
    const RegionView& v = p->views[window];
    int a[3], b[3];
    const int point[2] = {sphere->tilt, sphere->pan}, centre[2] = {v.tilt, v.pan};
    Sphere2Point(point, p->radius, a);
    Sphere2Point(centre, p->radius, b);
    double alongX = 0, alongY = 0;
    for (int k = 0; k < 3; ++k) {
        // Projects the difference between the two sphere points onto the view's axes, whose
        // components are in 1/1024, hence the division below.
        alongX += double(a[k] - b[k]) * v.axisX[k];
        alongY += double(a[k] - b[k]) * v.axisY[k];
    }
    const int64_t dx = static_cast<int64_t>(std::fabs(alongX) / 1024), dy = static_cast<int64_t>(std::fabs(alongY) / 1024);
    auto halfTangent = [](int32_t field) {
        // The table is entered at an offset of 89 degrees in steps of 64, with the low six bits
        // blending two neighbours. The clamp keeps i + 1 inside the table.
        const int32_t d = field / 2 + 91136, i = std::clamp(d >> 6, 0, kTanEntries - 2), f = d & 63;
        return ((int64_t(M_TAN[i]) * (64 - f) + int64_t(M_TAN[i + 1]) * f) >> 6) << 8;
    };
    // The factors widen the accepted area beyond the view's own field, to 1.25 times the limit
    // across and about 1.43 times along the other axis.
    return 0.8 * dx > halfTangent(v.hfov) || 0.7 * dy > halfTangent(v.vfov) ? 0 : 1;
}

int GetChainOnOriginal(ParaInstance* p, int window)
{
    const FISHEYE_WinInfo& win = LayoutWindow(p, window);
    if (win.kind == FISHEYE_WIN_ORIGINAL) return FISHEYE_ERR_PARAM;
    if (!p->mapsBuilt) return FISHEYE_ERR_NO_MAPS;
    int32_t Wr = 2 * p->radius, Hr = 2 * p->radius;
    // Without an original picture in the layout, the outline is scaled to a square as wide as the
    // lens circle.
    if (p->overviewWindow >= 0 && LayoutWindow(p, p->overviewWindow).kind == FISHEYE_WIN_ORIGINAL) {
        Wr = LayoutWindow(p, p->overviewWindow).width;
        Hr = LayoutWindow(p, p->overviewWindow).height;
    }
    if (Wr < 1 || Hr < 1 || p->radius < 1 || p->aspectX < 1 || p->aspectY < 1) return FISHEYE_ERR_PARAM;
    ClearChain(p);
    FISHEYE_Point2D* chain = p->chain;
    const double r2 = 2.0 * p->radius;
    auto convert = [&](const FISHEYE_Point2D* e) {
        FISHEYE_Point2D out{-1, -1};
        // An entry of (0, 0) counts as unmapped and stays -1, as does one outside the map.
        if (e != nullptr && (e->x != 0 || e->y != 0)) {
            const int64_t u = int64_t(e->x) * 1024 / p->aspectX - 8 * p->centerX;
            const int64_t v = int64_t(e->y) * 1024 / p->aspectY - 8 * p->centerY;
            // The shift of 17 removes the 14 bits of the cosine and sine and the 3 bits of the
            // eighth pixels in one step.
            const int64_t x = (p->origRotCos * u - p->origRotSin * v) >> 17;
            const int64_t y = (p->origRotSin * u + p->origRotCos * v) >> 17;
            // Results are in 1/8192 of the overview: with radius 540 and a 1080 square, x = 270
            // becomes pixel 810 and is stored as 6144.
            out = {static_cast<int16_t>((x * Hr / r2 + Wr / 2.0) * 8192 / Wr),
                   static_cast<int16_t>((y * Hr / r2 + Hr / 2.0) * 8192 / Hr)};
        }
        *chain++ = out;
    };
    // Between the edges: the corner entry half a step along the next edge.
    const int32_t W = win.width, H = win.height;
    auto between = [&](int edge, auto& at, const EdgeSamples& across, const EdgeSamples& down) {
        if (edge == 0) at(W - 1, 0);
        else if (edge == 1) at(W - 1, H - 1 - down.step / 2);
        else if (edge == 2) at(across.step / 2, H - 1);
        else at(0, down.step / 2);
    };
    WalkOutline(p, win, between, convert);
    return 0;
}

int GetChainOnPanorama(ParaInstance* p, int window)
{
    const FISHEYE_WinInfo& win = LayoutWindow(p, window);
    if (win.kind == FISHEYE_WIN_ORIGINAL || win.kind == FISHEYE_WIN_PANORAMA) return FISHEYE_ERR_PARAM;
    if (!p->mapsBuilt) return FISHEYE_ERR_NO_MAPS;
    int32_t W, H;
    OverviewSize(p, &W, &H);
    if (W < 1 || H < 1) return FISHEYE_ERR_PARAM;
    ClearChain(p);
    FISHEYE_Point2D* chain = p->chain;
    const bool wall = win.mountMode == FISHEYE_MOUNT_WALL;
    FISHEYE_Point2D* lastValid = nullptr;
    auto convert = [&](const FISHEYE_Point2D* e) {
        FISHEYE_Point2D point{-1, -1}, onPanorama;
        if (e != nullptr && FisheyePointMapToPanorama(p, e, &onPanorama) == 0) {
            const int64_t x = int64_t(onPanorama.x) * 8192 / W, y = int64_t(onPanorama.y) * 8192 / H;
            if (x >= 0 && x <= 8191 && y >= 0 && y <= 8191) point = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        }
        *chain = point;
        if (point.x >= 0) {
            // The outline meets the panorama's edges instead of crossing it.
            if (!wall && lastValid != nullptr) {
                // A jump of more than half the width means the outline passed the seam, so both
                // ends are snapped to opposite edges: after 100, a point at 8000 becomes 8191 and
                // the earlier one, already stored, becomes 0. Wall panoramas cover only half a
                // turn and skip this.
                if (chain->x - lastValid->x >= 4097) chain->x = 8191, lastValid->x = 0;
                else if (lastValid->x - chain->x >= 4097) chain->x = 0, lastValid->x = 8191;
            }
            // Points that could not be mapped are passed over, so the seam test compares
            // neighbours that are both valid.
            lastValid = chain;
        }
        ++chain;
    };
    const int32_t Ww = win.width, Hw = win.height;
    auto between = [&](int edge, auto& at, const EdgeSamples&, const EdgeSamples&) {
        if (edge == 0) at(Ww - 1, 0);
        else if (edge == 1) at(Ww - 1, Hw - 1);
        else if (edge == 2) at(0, Hw - 1);
        else at(0, 0);
    };
    WalkOutline(p, win, between, convert);
    return 0;
}

}  // namespace fisheye

// Default views per show mode. Angles are sphere angles (1/1024 degree)
// unless a name says fine angle (1/16384 degree).
#include "fisheye_public/ViewDefaults.h"

#include <algorithm>
#include <initializer_list>

#include "fisheye/SphereGeometry.h"

namespace fisheye {

namespace {

// These functions fill the preset table with one view per region for the current show mode.
// AllParamInit writes a layout's default views, while AllParamReCalc starts from the live views in
// p->views and refits them to changed output windows. Both write presets and a few fields of the
// instance but leave p->views alone, and both clear mapReady for the slots they renew. Fields
// follow a reference window's aspect ratio, so an empty window is refused before anything divides
// by its size. Wall layouts work in wall angles, whose middle is 90 degrees both ways, and convert
// to sphere angles at the end.
constexpr int32_t kRim = 92160;                 // 90 degrees
constexpr int32_t kPanoExtentCapFine = 1294336; // 79 degrees
constexpr int32_t kWallField = 102400;          // 100 degrees

// The tilt at which a region of vertical field v touches the horizon.
int32_t T(int32_t v) { return kRim - v / 2; }

// Keeps the region's outer edge, t + v / 2, at or inside the rim. With v = 61440, t = 70000 would
// reach 100720, so 61440 is returned; t = -500 gives 0. The result is non-negative only while v is
// at most 180 degrees.
int32_t ClampT(int32_t t, int32_t v)
{
    if (t >= 0 && t + v / 2 <= kRim) return t;
    if (t + v / 2 > kRim) return kRim - v / 2;
    return 0;
}

// Guards the divisions below: the field helpers divide by width or height without a check of their
// own.
bool Usable(const FISHEYE_WinInfo& w) { return w.width > 0 && w.height > 0; }
// Fields scale linearly with the window's sides, not by tangents. The product comes before the
// integer division to keep precision: 1280x720 with hfov 112640 gives 63360.
int32_t VfovFrom(const FISHEYE_WinInfo& w, int32_t hfov) { return w.height * hfov / w.width; }
int32_t HfovFrom(const FISHEYE_WinInfo& w, int32_t vfov) { return w.width * vfov / w.height; }

// Takes the vertical wall angle first and the horizontal one second; (kRim, kRim) is the middle of
// the wall view.
SphereCoordinate W2F(int32_t v, int32_t h) { return WallCoordinateToFisheye({v, h}); }

// Writes straight into the instance's preset regions, without a bounds check. Set leaves mapReady
// as it was, so each layout must also call Stale for its slots.
class Presets {
public:
    explicit Presets(ParaInstance* p) : m_r(p->presets->region) {}
    void Set(int i, int32_t tilt, int32_t pan, int32_t hfov, int32_t vfov)
    {
        m_r[i].tilt = tilt;
        m_r[i].pan = pan;
        m_r[i].hfov = hfov;
        m_r[i].vfov = vfov;
    }
    void Set(int i, SphereCoordinate at, int32_t hfov, int32_t vfov) { Set(i, at.tilt, at.pan, hfov, vfov); }
    // Both ends are included. The range may also cover the overview's slot, which has a map but
    // often no view of its own.
    void Stale(int first, int last)
    {
        for (int i = first; i <= last; ++i) m_r[i].mapReady = 0;
    }
    RegionView* region() { return m_r; }

private:
    RegionView* m_r;
};

// The usable horizontal field of a wall region (start type 3: from the part
// of the half-sphere lens the picture keeps, reduced to 80 %), 100 degrees
// otherwise; -1 when the circle is empty.
int32_t WallField(ParaInstance* p, const FISHEYE_WinInfo& ref)
{
    if (p->createParam == nullptr || p->createParam->startType != FISHEYE_START_WALL_CUT) return kWallField;
    if (p->radius < 1) return -1;
    // The rows kept above and below the centre are counted separately, because an off-centre
    // circle can lose more on one side to the picture's edge than to the clip.
    const int32_t up = std::min<int32_t>(p->centerY, p->clipHalfHeight);
    const int32_t down =
        p->srcHeight < p->centerY + p->clipHalfHeight ? p->srcHeight - p->centerY : p->clipHalfHeight;
    // A radius of pixels spans 90 degrees. With 200 rows kept on each side and radius 480, 400
    // rows span 76800, and 80 % of that is 61440 (60 degrees).
    const int32_t E = (up + down) * kRim / p->radius * 4 / 5;
    // E is a vertical extent, so the aspect ratio turns it into a horizontal field: 61440 in a
    // 1280x960 window gives 81920. The vertical field derived from H later therefore never exceeds
    // E.
    const int32_t H = std::min<int32_t>(ref.width * E / ref.height, kWallField);
    p->presets->lens180Hfov = H;
    return H;
}

// Start type 3 keeps a wall region's vertical angle inside the band the
// picture covers; other start types leave it.
int32_t ClampWallVertical(ParaInstance* p, int32_t v, int32_t vfov, int32_t margin)
{
    if (p->createParam == nullptr || p->createParam->startType != FISHEYE_START_WALL_CUT || p->radius < 1) return v;
    // L is the half height of the covered band as an angle, less the margin. With clipHalfHeight
    // 240, radius 480 and margin 2560 it is 46080 - 2560 = 43520.
    const int32_t L = p->clipHalfHeight * kRim / p->radius - margin;
    // Both limits hold the whole region, not just its centre, inside the band around the horizon.
    // For L = 43520 and vfov 57600 they are 106880 and 77440. If the region is taller than the
    // band, upper lies below lower and the upper test comes first.
    const int32_t upper = L - vfov / 2 + kRim, lower = vfov / 2 - L + kRim;
    if (v > upper) return upper;
    if (v < lower) return lower;
    return v;
}

// Four wall regions in two rows either side of the horizon, from index first.
int FourWallRegions(ParaInstance* p, Presets& r, int first, const FISHEYE_WinInfo& ref, int32_t margin)
{
    const int32_t hfov = WallField(p, ref);
    if (hfov < 0) return FISHEYE_ERR_PARAM;
    const int32_t vfov = VfovFrom(ref, hfov);
    // Before clamping, the outer edges of the two rows lie at 35 and 145 degrees, 55 degrees
    // either side of the horizon. For vfov 57600 the centres are 64640 and 119680; the band of the
    // example above would pull them to 77440 and 106880.
    const int32_t v = ClampWallVertical(p, vfov / 2 + 35840, vfov, margin);
    const int32_t u = ClampWallVertical(p, 148480 - vfov / 2, vfov, margin);
    // Centres half a field in from 0 and from kHalfTurn put the outer edges exactly on the ends of
    // the wall hemisphere; wide fields overlap in the middle.
    r.Set(first, W2F(v, kHalfTurn - hfov / 2), hfov, vfov);
    r.Set(first + 1, W2F(v, hfov / 2), hfov, vfov);
    r.Set(first + 2, W2F(u, kHalfTurn - hfov / 2), hfov, vfov);
    r.Set(first + 3, W2F(u, hfov / 2), hfov, vfov);
    return 0;
}

// Regions of horizontal field `hfov` at the horizon-touching tilt, one per
// listed pan; a negative pan skips that index.
void RegionsAtHorizon(Presets& r, const FISHEYE_WinInfo& ref, int32_t hfov, std::initializer_list<int32_t> pans,
                      int first = 0)
{
    const int32_t vfov = VfovFrom(ref, hfov);
    int i = first;
    for (int32_t pan : pans) {
        if (pan >= 0) r.Set(i, T(vfov), pan, hfov, vfov);
        // The index advances for a skipped pan too, so each pan's place in the list stays tied to
        // its window number.
        ++i;
    }
}

// Regions of vertical field 100 degrees (tilt 40 degrees), one per listed pan.
void RegionsOfTallField(Presets& r, const FISHEYE_WinInfo& ref, std::initializer_list<int32_t> pans)
{
    const int32_t vfov = 102400, hfov = HfovFrom(ref, vfov);
    int i = 0;
    for (int32_t pan : pans) r.Set(i++, T(vfov), pan, hfov, vfov);
}

// Square regions whose field does not depend on a window, so layouts using them need no size
// check. Pans beyond count are ignored.
void FixedRegions(Presets& r, int count, int32_t tilt, std::initializer_list<int32_t> pans, int32_t fov)
{
    int i = 0;
    for (int32_t pan : pans)
        if (i < count) r.Set(i++, tilt, pan, fov, fov);
}

int32_t WallPanoramaExtent(const FISHEYE_WinInfo& w)
{
    // A 16:9 window keeps 55 degrees either side and a taller one shows more: 1280x960 gives
    // 1201493, about 73 degrees, while a square window would pass 79 degrees and is capped.
    const double extent = kPanoExtentFine * (16.0 * w.height / (9 * w.width));
    return std::min(static_cast<int32_t>(extent), kPanoExtentCapFine);
}

}  // namespace

int AllParamInit(ParaInstance* p)
{
    p->lineCount = 0;
    PresetTable& t = *p->presets;
    // These resets precede the mode switch, so they stay in place even when the mode or its window
    // is refused. AllParamReCalc has to save and restore them around its call.
    t.origRotation = t.panoShift = t.panoAppliedShift = 0;
    t.panoUpper = t.panoLower = kPanoExtentFine;
    // Only mode 48 departs from the lens radius, so a change from it to another layout must put
    // the phone radius back.
    p->phoneRadius = p->radius;
    Presets r(p);
    const int mode = p->showMode;
    const FISHEYE_WinInfo& w0 = LayoutWindow(p, 0);
    const FISHEYE_WinInfo& w1 = LayoutWindow(p, 1);
    auto need = [](const FISHEYE_WinInfo& w) { return Usable(w); };
    switch (mode) {
    case 1:
        p->overviewWindow = 0;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        // The only layout here whose panorama extent follows the window's shape; the others keep
        // the 55 degrees set above.
        t.panoUpper = t.panoLower = WallPanoramaExtent(w0);
        r.Stale(0, 0);
        return 0;
    case 2: case 4: case 9:
        p->overviewWindow = 0;
        r.Stale(0, 0);
        return 0;
    case 3: case 5:
        p->overviewWindow = 0;
        r.Stale(0, 1);
        return 0;
    case 6: case 14: case 8: case 13:
        // Tilt 45 degrees with 60-degree fields, one region per quadrant at pans 225, 315, 135 and
        // 45 degrees.
        FixedRegions(r, 4, 46080, {230400, 322560, 138240, 46080}, 61440);
        r.Stale(0, 3);
        return 0;
    case 11:
        r.Set(0, 40243, 237977, 54272, 54272);
        r.Set(1, 40243, 314675, 54272, 54272);
        r.Set(2, 40243, 130150, 54272, 54272);
        r.Set(3, 40243, 53657, 54272, 54272);
        r.Stale(0, 3);
        return 0;
    case 7: case 10: case 12:
        r.Set(0, 0, 0, 61440, 61440);
        r.Stale(0, 0);
        return 0;
    case 15: case 29:
        p->overviewWindow = 0;
        if (!need(w1)) return FISHEYE_ERR_PARAM;
        RegionsAtHorizon(r, w1, 112640, {230400, 276480});
        r.Stale(0, 1);
        return 0;
    case 16: case 30:
        p->overviewWindow = 0;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        // Slot 0 is the overview's; the regions in slots 1 to 3 look 120 degrees apart, at 300,
        // 180 and 60 degrees.
        RegionsAtHorizon(r, w0, 112640, {230400, 307200, 184320, 61440});
        r.Stale(0, 3);
        return 0;
    case 17: case 31:
        p->overviewWindow = 1;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsAtHorizon(r, w0, 112640, {184320});
        r.Stale(0, 1);
        return 0;
    case 18: case 32: {
        p->overviewWindow = 6;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        const int32_t vfov = VfovFrom(w0, 102400);
        // Six pans 60 degrees apart, starting at 30. Even regions end at 77 degrees and odd ones
        // at the horizon: for a 4:3 window vfov is 76800 and the tilts are 40448 and 53760.
        for (int i = 0; i < 6; ++i)
            r.Set(i, i % 2 == 0 ? 78848 - vfov / 2 : T(vfov), 30720 + 61440 * i, 102400, vfov);
        r.Stale(0, 6);
        return 0;
    }
    case 19: case 33:
        p->overviewWindow = 4;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        // Eight directions 45 degrees apart around the overview in slot 4, which the -1 leaves
        // without a view.
        RegionsAtHorizon(r, w0, 102400, {230400, 276480, 322560, 184320, -1, 0, 138240, 92160, 46080});
        r.Stale(0, 8);
        return 0;
    case 20: case 34:
        p->overviewWindow = 0;
        if (!need(w1)) return FISHEYE_ERR_PARAM;
        // Starting at index 1 leaves the overview's slot 0 unwritten and takes the field from
        // window 1, the first real region.
        RegionsAtHorizon(r, w1, 112640, {230400, 322560, 138240, 46080}, 1);
        r.Stale(0, 4);
        return 0;
    case 21: case 35:
        p->overviewWindow = 0;
        if (!need(w1)) return FISHEYE_ERR_PARAM;
        RegionsOfTallField(r, w1, {230400, 184320, 0});
        r.Stale(0, 2);
        return 0;
    case 26: case 40:
        p->overviewWindow = 2;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsOfTallField(r, w0, {0, 184320, 0});
        r.Stale(0, 2);
        return 0;
    case 22: case 36:
        p->overviewWindow = -1;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsOfTallField(r, w0, {184320});
        r.Stale(0, 0);
        return 0;
    case 23: case 37:
        p->overviewWindow = -1;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsOfTallField(r, w0, {184320, 0});
        r.Stale(0, 1);
        return 0;
    case 24: case 38:
        p->overviewWindow = -1;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsAtHorizon(r, w0, 112640, {230400, 322560, 138240, 46080});
        r.Stale(0, 3);
        return 0;
    case 27: case 41:
        p->overviewWindow = 4;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        RegionsAtHorizon(r, w0, 112640, {230400, 322560, 138240, 46080, 46080});
        r.Stale(0, 4);
        return 0;
    case 48:
        r.Set(0, 0, 276480, 130048, 130048);
        // A sphere of twice the radius makes the phone view sample further out for the same ray;
        // phoneRadius differing from radius is what marks this state.
        p->phoneRadius = 2 * p->radius;
        p->phoneZoomed = 0;
        r.Stale(0, 0);
        return 0;
    case 43: {
        p->overviewWindow = 0;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        const int32_t hfov = WallField(p, w0);
        if (hfov < 0) return FISHEYE_ERR_PARAM;
        const int32_t vfov = VfovFrom(w0, hfov);
        // The overview's slot gets a fixed direction, which AllParamReCalc writes again; only its
        // field follows the window.
        r.Set(0, 3584, 7475, hfov, vfov);
        r.Set(1, W2F(kRim, kHalfTurn - hfov / 2), hfov, vfov);
        r.Set(2, W2F(kRim, kRim), hfov, vfov);
        r.Set(3, W2F(kRim, hfov / 2), hfov, vfov);
        r.Stale(0, 3);
        return 0;
    }
    case 44:
        p->overviewWindow = 0;
        if (!need(w1)) return FISHEYE_ERR_PARAM;
        if (FourWallRegions(p, r, 1, w1, 2560) < 0) return FISHEYE_ERR_PARAM;
        r.Stale(0, 4);
        return 0;
    case 46: case 47:
        p->overviewWindow = mode == 46 ? -1 : 4;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        if (FourWallRegions(p, r, 0, w0, mode == 47 ? 3072 : 2560) < 0) return FISHEYE_ERR_PARAM;
        r.Stale(0, mode == 46 ? 3 : 4);
        return 0;
    case 45: {
        p->overviewWindow = 4;
        if (!need(w0)) return FISHEYE_ERR_PARAM;
        const int32_t hfov = WallField(p, w0);
        if (hfov < 0) return FISHEYE_ERR_PARAM;
        const int32_t vfov = VfovFrom(w0, hfov);
        if (p->createParam != nullptr && p->createParam->startType == FISHEYE_START_WALL_CUT) {
            // Dividing by the radius needs no check here, since WallField has already returned -1
            // for a radius below 1 with this start type.
            const int32_t B = p->clipHalfHeight * kRim / p->radius;
            // The outer rows sit at the band's limits with a 3-degree margin: 89088 is kRim - 3072
            // and 95232 is kRim + 3072. Slot 4, the middle of the 3x3 grid, belongs to the
            // overview.
            const int32_t c1 = B - vfov / 2 + 89088, c2 = vfov / 2 - B + 95232;
            const int32_t pans[3] = {kHalfTurn - hfov / 2, kRim, hfov / 2};
            const int32_t rows[3] = {c1, kRim, c2};
            for (int i = 0; i < 9; ++i)
                if (i != 4) r.Set(i, W2F(rows[i / 3], pans[i % 3]), hfov, vfov);
        } else {
            // Tilt and pan per slot, already in sphere angles, so no wall conversion follows.
            // Entry 4 is a filler that the loop skips.
            static const int32_t fixed[9][2] = {{51404, 231219}, {35225, 278528}, {52019, 320614},
                                                {40960, 186368}, {0, 0},          {40960, 364953},
                                                {51302, 135782}, {35840, 91340},  {52326, 48537}};
            for (int i = 0; i < 9; ++i)
                if (i != 4) r.Set(i, fixed[i][0], fixed[i][1], hfov, vfov);
        }
        r.Stale(0, 8);
        return 0;
    }
    default: return FISHEYE_ERR_PARAM;
    }
}

void calcWallDewarpCenter(const RegionView* view, int32_t out[2], int32_t hfov)
{
    const int sphere[2] = {view->tilt, view->pan};
    SphereCoordinate wall = ToWallCoordinate(sphere);
    const int32_t half = hfov / 2;
    // Only the edge on the centre's own side can leave the hemisphere while the field is at most
    // 180 degrees. With hfov 102400, a wall pan of 20000 moves to 51200.
    if (wall.pan > kRim) {
        if (wall.pan + half > kHalfTurn) wall.pan = kHalfTurn - half;
    } else if (wall.pan < half) {
        wall.pan = half;
    }
    // Keeps the centre 11 degrees away from either vertical end, whatever the region's field.
    wall.tilt = std::clamp(wall.tilt, 11264, 173056);
    const SphereCoordinate at = WallCoordinateToFisheye(wall);
    out[0] = at.tilt;
    out[1] = at.pan;
}

namespace {

// The steered views of regions 0..count-1 (but `overview`) with their
// vertical field adapted to the reference window.
int KeepViews(ParaInstance* p, int overview, int count, const FISHEYE_WinInfo& ref)
{
    if (!Usable(ref)) return FISHEYE_ERR_PARAM;
    RegionView* R = p->presets->region;
    for (int i = 0; i < count; ++i) {
        // Cleared before the overview is skipped, because its map must also be rebuilt for the new
        // size.
        R[i].mapReady = 0;
        if (i == overview) continue;
        const RegionView& V = p->views[i];
        R[i].hfov = V.hfov;
        // The steered zoom survives as hfov, and the vertical field follows the new shape. Going
        // from 1280x720 to 1280x960 with hfov 112640 makes vfov 84480, so a tilt of 60480 is
        // pulled back to 49920.
        R[i].vfov = ref.height * V.hfov / ref.width;
        R[i].pan = V.pan;
        R[i].tilt = ClampT(V.tilt, R[i].vfov);
    }
    return 0;
}

int SetDewarpParam_1_N(ParaInstance* p, int overview, int count)
{
    p->overviewWindow = static_cast<int16_t>(overview);
    // Takes the reference from the first window that is not the overview; count includes the
    // overview's slot.
    return KeepViews(p, overview, count, LayoutWindow(p, overview == 0 ? 1 : 0));
}

// Wall regions keep their views, re-centred inside the wall hemisphere.
int KeepWallViews(ParaInstance* p, int overview, int count, const FISHEYE_WinInfo& ref)
{
    if (!Usable(ref)) return FISHEYE_ERR_PARAM;
    RegionView* R = p->presets->region;
    for (int i = 0; i < count; ++i) {
        R[i].mapReady = 0;
        if (i == overview) continue;
        R[i].hfov = p->views[i].hfov;
        R[i].vfov = VfovFrom(ref, R[i].hfov);
        int32_t at[2];
        // The new hfov goes in, so the pan is limited by the field the region will have. The live
        // view is only read.
        calcWallDewarpCenter(&p->views[i], at, R[i].hfov);
        R[i].tilt = at[0];
        R[i].pan = at[1];
    }
    return 0;
}

}  // namespace

int AllParamReCalc(ParaInstance* p)
{
    p->lineCount = 0;
    PresetTable& t = *p->presets;
    t.origRotation = p->origRotation;
    // The shift already applied to the live panorama is carried over as the preset's shift, and
    // the applied part starts again from 0.
    t.panoShift = p->panoAppliedShift;
    t.panoAppliedShift = 0;
    t.panoUpper = p->panoUpper;
    t.panoLower = p->panoLower;
    RegionView* R = t.region;
    const FISHEYE_WinInfo& w0 = LayoutWindow(p, 0);
    switch (p->showMode) {
    case 1:
        p->overviewWindow = 0;
        R[0].mapReady = 0;
        if (!Usable(w0)) return FISHEYE_ERR_PARAM;
        t.panoUpper = t.panoLower = WallPanoramaExtent(w0);
        return 0;
    case 2: case 4: case 9:
        p->overviewWindow = 0;
        R[0].mapReady = 0;
        return 0;
    case 3: case 5:
        p->overviewWindow = 0;
        R[0].mapReady = R[1].mapReady = 0;
        return 0;
    case 6: case 14: case 8: case 13: case 11: case 7: case 10: case 12: {
        // Fixed views: the defaults of the layout again.
        const int16_t overview = p->overviewWindow;
        const int32_t upper = t.panoUpper, lower = t.panoLower, rotation = t.origRotation, shift = t.panoShift;
        // AllParamInit would reset rotation, shift and extents to defaults. The copies taken
        // before the call keep the panorama as the user left it while the region views return to
        // their fixed values.
        const int result = AllParamInit(p);
        p->overviewWindow = overview;
        t.panoUpper = upper, t.panoLower = lower, t.origRotation = rotation, t.panoShift = shift;
        p->phoneRadius = p->radius;
        return result;
    }
    case 15: case 29: return SetDewarpParam_1_N(p, 0, 2);
    case 16: case 30: return SetDewarpParam_1_N(p, 0, 4);
    case 20: case 34: return SetDewarpParam_1_N(p, 0, 5);
    case 21: case 35: return SetDewarpParam_1_N(p, 0, 3);
    case 19: case 33: return SetDewarpParam_1_N(p, 4, 9);
    case 26: case 40: return SetDewarpParam_1_N(p, 2, 3);
    case 27: case 41: return SetDewarpParam_1_N(p, 4, 5);
    case 17: case 31:
        p->overviewWindow = 1;
        // KeepViews only walks the region slots here, so the overview's map after them is marked
        // by hand; the six-region layout below does the same for slot 6.
        R[1].mapReady = 0;
        return KeepViews(p, -1, 1, w0);
    case 18: case 32:
        p->overviewWindow = 6;
        R[6].mapReady = 0;
        return KeepViews(p, -1, 6, w0);
    case 22: case 36: return KeepViews(p, -1, 1, w0);
    case 23: case 37: {
        p->overviewWindow = -1;
        if (!Usable(w0)) return FISHEYE_ERR_PARAM;
        for (int i = 0; i < 2; ++i) {
            R[i].mapReady = 0;
            // Here the vertical field is kept and the horizontal one derived, the reverse of
            // KeepViews, matching how RegionsOfTallField built these views.
            R[i].vfov = p->views[i].vfov;
            R[i].hfov = HfovFrom(w0, R[i].vfov);
            R[i].pan = p->views[i].pan;
            R[i].tilt = ClampT(p->views[i].tilt, R[i].vfov);
        }
        return 0;
    }
    case 24: case 38:
        p->overviewWindow = -1;
        return KeepViews(p, -1, 4, w0);
    case 43: {
        p->overviewWindow = 0;
        if (KeepWallViews(p, 0, 4, w0) < 0) return FISHEYE_ERR_PARAM;
        // KeepWallViews skips slot 0, so its field is adapted here and its fixed direction is
        // written again.
        R[0].hfov = p->views[0].hfov;
        R[0].vfov = VfovFrom(w0, R[0].hfov);
        R[0].tilt = 3584;
        R[0].pan = 7475;
        return 0;
    }
    case 44: p->overviewWindow = 0; return KeepWallViews(p, 0, 5, LayoutWindow(p, 1));
    case 45: p->overviewWindow = 4; return KeepWallViews(p, 4, 9, w0);
    case 47: p->overviewWindow = 4; return KeepWallViews(p, 4, 5, w0);
    case 46: p->overviewWindow = -1; return KeepWallViews(p, -1, 4, w0);
    default: return FISHEYE_ERR_PARAM;
    }
}

}  // namespace fisheye

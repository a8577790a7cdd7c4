// The electronic-PTZ command processor: zoom, move, rotate, tap, reset and
// query the windows of the current layout. Views change here; their maps
// are rebuilt by the next dewarp, which also applies the pending command.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "alg_fisheye/EptzOps.h"
#include "alg_fisheye/EptzRules.h"
#include "fisheye.h"
#include "fisheye_public/LayoutCatalogue.h"
#include "fisheye_public/PointMapping.h"

using namespace fisheye;

namespace {

// Extents of the panorama band are kept at 16384 units to the degree, so 79 * 16384 gives this
// stop.
constexpr int32_t kFineBandStop = 0x13c000;    // 79 degrees
// Limits of the field of view that Aim accepts, at 128 units to the degree: 40 and 111 degrees.
// Views store angles eight times finer, so Aim multiplies by 8 after clamping.
constexpr int32_t kTapFieldLow = 5120, kTapFieldHigh = 14208;

bool SupportedMode(int m) { return InSpan(m, 1, 5) || m == 9 || InSpan(m, 15, 27) || InSpan(m, 29, 41) || InSpan(m, 43, 48); }

// One validated command with what its handler needs. The angles are copies taken before anything
// changes, so a handler that alters the view and then relies on an angle must refresh the copy
// too, as SetPosition does for the fields of view.
struct Command {
    ParaInstance* p;
    FISHEYE_EPtzParam* q;
    int win;
    const FISHEYE_WinInfo& window;
    int32_t tilt, pan, fh, fv;  // the window's view
    int32_t r, cx, cy;
};

// Called once a command has placed a view directly; a motion still queued would otherwise move
// that view again at the next dewarp.
void ClearMotion(ParaInstance* p)
{
    p->eptzCommand = 0;
    p->zoomStepsLeft = 0;
}

// The map entry at pixel (x, y) of a window, or null outside the map.
const FISHEYE_Point2D* EntryIn(const ParaInstance* p, const FISHEYE_WinInfo& w, int32_t x, int32_t y)
{
    // The sum is made in 64 bits so that a large offset cannot wrap round and pass the test below.
    // That test is against the whole map, not the window, so a position past the window's edge can
    // still return a neighbour's entry.
    const int64_t column = int64_t(w.x) + x, row = int64_t(w.y) + y;
    if (column < 0 || row < 0 || column >= p->map.width || row >= p->map.height || p->map.points == nullptr)
        return nullptr;
    return p->map.points + row * p->map.width + column;
}

// The map entry of a normalised position of a window.
const FISHEYE_Point2D* EntryAt(const ParaInstance* p, const FISHEYE_WinInfo& w, int32_t nx, int32_t ny)
{
    // Normalised positions run from 0 to 8191 across a window: in a window 704 wide, 4096 gives
    // column 352 and 8191 gives 703, the last one.
    return EntryIn(p, w, int32_t(int64_t(nx) * w.width / 8192), int32_t(int64_t(ny) * w.height / 8192));
}

// The overview's size: its window, or the 2r square of a layout of regions.
void OverviewOr2r(const ParaInstance* p, int32_t* W, int32_t* H)
{
    *W = *H = 2 * p->radius;
    if (p->overviewWindow >= 0) {
        *W = LayoutWindow(p, p->overviewWindow).width;
        *H = LayoutWindow(p, p->overviewWindow).height;
    }
}

// A normalised point of the overview to the sphere, the original view's
// rotation taken off.
SphereCoordinate OverviewPoint(const Command& c, int32_t x, int32_t y, int32_t W, int32_t H)
{
    // Both axes are divided by H because the circle fills the overview's height; a wider window
    // only adds margin at the sides. With W = H = 1000 and r = 500, x = 4096 gives 500, the
    // centre, and x = 0 gives 0, the left edge.
    const int32_t px = (x * W / 8192 - W / 2) * 2 * c.r / H + c.r, py = (y * H / 8192 - H / 2) * 2 * c.r / H + c.r;
    SphereCoordinate s = ToSphereCoordinate(px, py, nullptr, c.r);
    s.pan = WrapPan(s.pan - c.p->origRotation * 8);
    return s;
}

// A map entry (map coordinates) to the sphere, with or without the aspect.
SphereCoordinate EntryPoint(const Command& c, const FISHEYE_Point2D& e, bool aspect)
{
    // Map entries count eighths of a pixel, hence the shift by 3 below. Subtracting the centre and
    // adding r moves the point into the 2r square that ToSphereCoordinate works in: with cx = 960
    // and r = 500, an entry of 7680 becomes 500.
    const int32_t ex = aspect ? e.x * 1024 / c.p->aspectX : e.x, ey = aspect ? e.y * 1024 / c.p->aspectY : e.y;
    return ToSphereCoordinate((ex >> 3) + c.r - c.cx, (ey >> 3) + c.r - c.cy, nullptr, c.r);
}

// Sets the angle together with its cosine and sine, which must stay in step. The tables are
// indexed by magnitude, 16 entries to the degree; a negative angle has the same cosine, so only
// the sine changes sign.
void SetRotation(ParaInstance* p, int32_t rotation)
{
    p->origRotation = rotation;
    const int index = std::abs(rotation) >> 3;
    p->origRotCos = M_COS[index];
    p->origRotSin = static_cast<int16_t>(rotation < 0 ? -M_SIN[index] : M_SIN[index]);
}

// An unchanged position returns early, so repeating a command does not force a map rebuild.
void StorePosition(Command& c, int32_t tilt, int32_t pan)
{
    RegionView& v = c.p->views[c.win];
    if (v.tilt == tilt && v.pan == pan) return;
    v.tilt = tilt;
    v.pan = pan;
    InvalidateView(c.p, c.win);
}

// The drift vector of a region (command 13, set position 16..18).
void SetDrift(Command& c)
{
    RegionView& v = c.p->views[c.win];
    FISHEYE_EPtzParam& q = *c.q;
    // The caller's raw values are kept here, while the angles below are worked out from values
    // clamped to 4096 either way.
    v.eptzX = static_cast<int16_t>(q.param2);
    v.eptzY = static_cast<int16_t>(q.param3);
    v.eptzFlag = static_cast<uint8_t>(q.param1 & 15);
    c.p->eptzCommand = 20;
    const int32_t x = ClampTo(q.param2, -4096, 4096), y = ClampTo(q.param3, -4096, 4096);
    // Full deflection means one whole horizontal field or half a vertical one. With both fields at
    // 61440, x = 4096 gives eptzB = 61440 and y = 4096 gives eptzA = -30720 on a ceiling; for the
    // other mounts both signs are reversed.
    if (c.p->optParam->mountMode == FISHEYE_MOUNT_CEIL) {
        v.eptzB = (x * c.fh + 2048) / 4096;
        v.eptzA = (-(y * c.fv / 2) - 2048) / 4096;
    } else {
        v.eptzB = (-(x * c.fh) - 2048) / 4096;
        v.eptzA = (y * c.fv / 2 + 2048) / 4096;
    }
    // A zero vector stops the drift, so the command queued above is withdrawn.
    if (x == 0 && y == 0) c.p->eptzCommand = 0;
}

// Turns a speed of 1 to 8 into the step of a queued move. Speed 3 gives 2560 in the wide ceiling
// and floor modes and 75 in the wide wall modes; other modes get 0.
int32_t Magnitude(int mode, int32_t speed)
{
    if (CeilingWide(mode) || FloorWide(mode)) return (speed - 1) * 1024 + 512;
    if (WallWide(mode)) return (speed - 1) * 36 + 3;
    return 0;
}

// A panorama can change at once: its band on a wall mount, its shift on the others. Everything
// else is queued in eptzCommand for the next dewarp.
int Move(Command& c)
{
    ParaInstance* p = c.p;
    const int cmd = c.q->cmd;
    const int32_t amount = c.q->param1;
    const bool vertical = cmd == 3 || cmd == 4;
    // A wall-cut handle refuses vertical moves for panoramas and regions alike.
    if (vertical && p->createParam->startType == FISHEYE_START_WALL_CUT) return FISHEYE_ERR_NOT_APPLICABLE;
    if (c.window.kind == FISHEYE_WIN_PANORAMA && vertical && c.window.mountMode == FISHEYE_MOUNT_WALL) {
        if (!InSpan(amount, 1, 23040)) return FISHEYE_ERR_PARAM;
        // The band's two extents move together; the moving one stops at 79
        // degrees and the other keeps their sum.
        int32_t& grow = cmd == 3 ? p->panoUpper : p->panoLower;
        // Both names refer to the handle's own fields, so the lines below change the band
        // directly. With both extents at 60 degrees, an amount of 2560 (20 degrees) would take the
        // growing one to 80; it stops at 79 and the other becomes 41.
        int32_t& shrink = cmd == 3 ? p->panoLower : p->panoUpper;
        const int32_t sum = grow + shrink;
        grow += amount * 128;
        shrink -= amount * 128;
        if (grow >= kFineBandStop) {
            grow = kFineBandStop;
            shrink = sum - kFineBandStop;
        }
    } else if (c.window.kind == FISHEYE_WIN_PANORAMA && !vertical && c.window.mountMode != FISHEYE_MOUNT_WALL) {
        if (!InSpan(amount, 1, kOptionTurn)) return FISHEYE_ERR_PARAM;
        // The amount replaces the previous panoShift instead of adding to it; command 5 gives it a
        // negative sign.
        p->panoShift = cmd == 5 ? -amount : amount;
    } else {
        if (!InSpan(amount, 1, 8)) return FISHEYE_ERR_PARAM;
        // The low byte holds the command and the bits above it the step. This path returns early
        // because the ClearMotion below would erase what was just queued.
        p->eptzCommand = Magnitude(p->showMode, amount) * 256 + cmd;
        p->views[c.win].mapReady = 0;
        return 0;
    }
    InvalidateView(p, c.win);
    ClearMotion(p);
    return 0;
}

// Commands 10 and 36: aim the window at a point with a field of view.
int Aim(Command& c)
{
    // The order is: check the input, remember the old view for a tap, set the fields, find the
    // target, then limit and store it.
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    RegionView& v = p->views[c.win];
    if (!InSpan(q.param1, 0, 8191) || !InSpan(q.param2, 0, 8191) || q.param3 < 1 || q.param4 < 1)
        return FISHEYE_ERR_PARAM;
    const int32_t fh = ClampTo(q.param3, kTapFieldLow, kTapFieldHigh), fv = ClampTo(q.param4, kTapFieldLow, kTapFieldHigh);
    if (q.cmd == FISHEYE_EPTZ_TAP_VIEW) {
        // Undoes the enabling that Fisheye_EptzUpdate does before each dispatch.
        v.enabled = 0;
        // Only the first of a series of taps saves the view, so a restore goes back to where the
        // series began and not to the previous tap.
        if (!v.saved) {
            p->savedAngles[c.win][0] = v.tilt;
            p->savedAngles[c.win][1] = v.pan;
            p->savedHfov[c.win] = v.hfov;
            p->savedVfov[c.win] = v.vfov;
            v.saved = 1;
        }
        // The counter rises only for taps at the narrowest vertical field. The first such tap
        // still aims the window; the second and later ones return here and leave the view where it
        // is.
        if (fv == kTapFieldLow && ++v.savedAux > 1) {
            v.mapReady = 1;
            return 0;
        }
    }
    if (v.hfov != fh * 8 || v.vfov != fv * 8) {
        v.hfov = fh * 8;
        v.vfov = fv * 8;
        InvalidateView(p, c.win);
    }
    // When param5 is neither 0 nor 1, this current direction is kept and only the fields and the
    // tilt limit apply.
    SphereCoordinate s{v.tilt, v.pan};
    if (q.param5 == 0) {
        int32_t W, H;
        OverviewOr2r(p, &W, &H);
        if (W < 1 || H < 1) return FISHEYE_ERR_PARAM;
        s = OverviewPoint(c, q.param1, q.param2, W, H);
    } else if (q.param5 == 1) {
        // In mode 17 the point is read from window 1, whichever window is being aimed.
        const FISHEYE_WinInfo& w = LayoutWindow(p, p->showMode == 17 ? 1 : c.win);
        const FISHEYE_Point2D* e = EntryAt(p, w, q.param1, q.param2);
        if (e == nullptr) return FISHEYE_ERR_PARAM;
        s = EntryPoint(c, *e, false);
    }
    // The limit needs the new field, and c.fv still holds the one from before this command.
    StorePosition(c, LimitTilt(s.tilt, fv * 8), s.pan);
    ClearMotion(p);
    return 0;
}

// Turns the original circle, the pan of mode 48 or a region; a panorama window in another mode is
// refused.
int RotateStep(Command& c)
{
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    if (c.window.kind == FISHEYE_WIN_ORIGINAL) {
        if (!InSpan(q.param1, -kOptionTurn, kOptionTurn)) return FISHEYE_ERR_PARAM;
        int32_t rotation = p->origRotation + q.param1;
        // One correction is enough because neither the stored rotation nor the step exceeds a full
        // turn. A sum of exactly kOptionTurn becomes 0.
        if (rotation > kOptionTurn - 1) rotation -= kOptionTurn;
        if (rotation < -(kOptionTurn - 1)) rotation += kOptionTurn;
        SetRotation(p, rotation);
        InvalidateView(p, c.win);
        ClearMotion(p);
        return 0;
    }
    if (p->showMode == 48) {
        int32_t pan = c.pan + q.param1 * 8;
        pan %= kSphereTurn;
        // The remainder of a negative pan is negative in C++, so a turn is added to bring it back
        // into 0 to kSphereTurn - 1.
        if (pan < 0) pan += kSphereTurn;
        StorePosition(c, LimitTilt(c.tilt, c.fv), pan);
        InvalidateView(p, c.win);
        return 0;
    }
    if (c.window.kind != FISHEYE_WIN_REGION) return FISHEYE_ERR_NOT_APPLICABLE;
    SetDrift(c);
    // Here the drift is applied at once instead of at the next dewarp, and the command is then
    // cleared so that it is not applied a second time.
    Eptz_Ops(p);
    p->eptzCommand = 0;
    return 0;
}

// The listed modes get fixed starting views; in other modes the view stays put and only the saved
// view and pending motion are dropped.
int DefaultView(Command& c)
{
    ParaInstance* p = c.p;
    RegionView& v = p->views[c.win];
    p->eptzCommand = 0;
    const int m = p->showMode;
    if ((m == 16 || m == 22 || m == 24 || m == 30 || m == 36 || m == 38)) {
        // Angles of a view have 1024 units to the degree, so windows 0 to 3 look towards 225, 315,
        // 135 and 45 degrees, at a tilt of 45 with fields of 60. Later windows keep their pan.
        static const int32_t kPans[4] = {230400, 322560, 138240, 46080};
        const int32_t pan = c.win < 4 ? kPans[c.win] : v.pan;
        if (v.hfov != 61440 || v.vfov != 61440) {
            v.hfov = v.vfov = 61440;
            InvalidateView(p, c.win);
        }
        StorePosition(c, 46080, pan);
    }
    // With both marks cleared, the next tap saves the view afresh.
    v.savedAux = 0;
    v.saved = 0;
    ClearMotion(p);
    return 0;
}

// Command 32's point sub-commands 0 to 2: the target on the sphere.
int PointTarget(Command& c, SphereCoordinate* s)
{
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    const int sub = q.param1;
    if (sub == 0) {
        int32_t W, H;
        OverviewOr2r(p, &W, &H);
        if (W < 1 || H < 1) return FISHEYE_ERR_PARAM;
        // Floating point is needed because r * W * param2 can exceed 32 bits: 500 * 2000 * 6144 is
        // over six thousand million. Those values with H = 1000 give px = 1500 - 1000 + 500 =
        // 1000, the right edge of the circle.
        const float r = float(c.r);
        const int32_t px = static_cast<int32_t>(r * W * q.param2 / (float(H) * 4096) - r * W / H + r);
        const int32_t py = (q.param3 * c.r + 2048) / 4096;
        *s = ToSphereCoordinate(px, py, nullptr, c.r);
        s->pan = WrapPan(s->pan - p->origRotation * 8);
        return 0;
    }
    // Without an overview window, a wall mount takes the point on an imagined panorama of 1080 x
    // 1080.
    if (sub == 1 && p->overviewWindow < 0) {
        if (p->optParam->mountMode != FISHEYE_MOUNT_WALL) return FISHEYE_ERR_PARAM;
        const int32_t x = q.param2 * 1080 / 8192, y = q.param3 * 1080 / 8192;
        // Column 0 is 180 degrees and column 1079 is 0, so the axis runs backwards. Vertically the
        // top row depends on panoUpper: at 79 degrees it is 174080 (170 degrees), and the last row
        // lies 110 degrees lower.
        const int32_t horizontal = 184320 - x * 184320 / 1079;
        const int32_t vertical = (184320 - ((0x164000 - p->panoUpper) >> 4)) - y * 112640 / 1079;
        *s = WallCoordinateToFisheye({vertical, horizontal});
        return 0;
    }
    // Sub-command 1 reads the point from the overview panorama, sub-command 2 from the window
    // being moved.
    const FISHEYE_WinInfo& w = sub == 1 ? LayoutWindow(p, p->overviewWindow) : c.window;
    if (sub == 1 && w.kind != FISHEYE_WIN_PANORAMA) return FISHEYE_ERR_PARAM;
    const FISHEYE_Point2D* e = EntryAt(p, w, q.param2, q.param3);
    if (e == nullptr) return FISHEYE_ERR_PARAM;
    *s = EntryPoint(c, *e, true);
    return 0;
}

// Checks the arguments per sub-command, then finds the new direction and limits it before storing.
// Sub-commands 0 to 2 aim at a point, 3 to 5 turn the overview, and 16 to 18 queue a drift.
int SetPosition(Command& c)
{
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    const int mode = p->showMode;
    if (mode == 48) return std::min(eptz_control_ceil_phone_get_set(p, &q), 0);
    const int sub = q.param1;
    if ((mode == 17 || mode == 18 || mode == 31 || mode == 32) && sub == 1) {
        // In these modes a position past one side of the panorama comes in at the other: -100
        // becomes 8092. Only one width is corrected; anything further out fails the range check
        // below.
        if (q.param2 < 0) q.param2 += 8192;
        if (q.param2 > 8191) q.param2 -= 8192;
    }
    if (InSpan(sub, 0, 2)) {
        if (!InSpan(q.param2, 0, 8191) || q.param4 < 1 || q.param5 < 1) return FISHEYE_ERR_PARAM;
        q.param3 = ClampTo(q.param3, 0, 8191);
    } else if (InSpan(sub, 16, 18)) {
        if (!InSpan(q.param2, -8191, 8191) || !InSpan(q.param3, -8191, 8191)) return FISHEYE_ERR_PARAM;
    } else if (!((sub == 3 && InSpan(q.param6, -kOptionTurn, kOptionTurn)) || (sub == 4 && InSpan(q.param6, 0, kOptionTurn)) ||
                 (sub == 5 && InSpan(q.param6, -3072, 3072)))) {
        return FISHEYE_ERR_PARAM;
    }
    RegionView& v = p->views[c.win];
    SphereCoordinate s{c.tilt, c.pan};
    if (InSpan(sub, 0, 2)) {
        int32_t fh = q.param4 * 8, fv = q.param5 * 8;
        if (!ClampFields(c.window.width, c.window.height, &fh, &fv)) return FISHEYE_ERR_PARAM;
        if (fh != v.hfov || fv != v.vfov) {
            // The command's copies change with the view because the limits further down use c.fh
            // and c.fv.
            v.hfov = c.fh = fh;
            v.vfov = c.fv = fv;
            InvalidateView(p, c.win);
        }
        const int result = PointTarget(c, &s);
        if (result != 0) return result;
    } else if (InSpan(sub, 16, 18)) {
        SetDrift(c);
        return 0;
    } else {
        // The overview itself turns: its map is rebuilt.
        if (sub == 3) SetRotation(p, q.param6);
        if (sub == 4) p->panoShift = q.param6, p->panoAppliedShift = 0;
        // One unit of param6 is 128 of the band's units, so 1280 lowers the upper extent by 10
        // degrees and raises the lower one by as much. Their sum stays at twice kFineWallNeutral.
        if (sub == 5) p->panoUpper = kFineWallNeutral - q.param6 * 128, p->panoLower = kFineWallNeutral + q.param6 * 128;
        if (p->overviewWindow >= 0) InvalidateView(p, p->overviewWindow);
    }
    if (CeilingWide(mode) || FloorWide(mode)) {
        s.tilt = LimitTilt(s.tilt, c.fv);
    } else if (WallWide(mode)) {
        // Wall limits are set in wall coordinates, so the direction is converted there, clamped
        // and converted back.
        const int sphere[2] = {s.tilt, s.pan};
        SphereCoordinate w = ToWallCoordinate(sphere);
        // The view's centre stays half a horizontal field from either end of the half turn; a
        // field of 61440 keeps the pan at least 30720 from both.
        if (w.pan <= kSphereQuarter) w.pan = std::max(w.pan, c.fh / 2);
        else w.pan = std::min(w.pan, 2 * kSphereQuarter - c.fh / 2);
        if (p->createParam->startType == FISHEYE_START_WALL_CUT) {
            // The usable tilt either side of the middle shrinks with the clipped height, less 3
            // degrees, and then by a margin m. With fh = 102400, m is half of fv; with fh = 61440,
            // n is 6 and m is 14/16 of fv.
            const int32_t e = p->clipHalfHeight * kSphereQuarter / c.r - 3072;
            const int32_t n = std::abs(c.fh - 102400) / 6208, m = c.fv * (n + 8) / 16;
            if (w.tilt > e - m + kSphereQuarter) w.tilt = e - m + kSphereQuarter;
            else if (w.tilt < kSphereQuarter - e + m) w.tilt = kSphereQuarter - e + m;
        } else {
            w.tilt = ClampTo(w.tilt, kWallBandLow, kWallBandHigh);
        }
        s = WallCoordinateToFisheye(w);
    }
    // Changes of up to half a degree (512 units) on both axes are ignored, which spares a rebuild
    // for a target that barely moved.
    if (std::abs(s.tilt - v.tilt) > 512 || std::abs(s.pan - v.pan) > 512) {
        v.tilt = s.tilt;
        v.pan = s.pan;
        InvalidateView(p, c.win);
    }
    p->zoomStepsLeft = 0;
    return 0;
}

// The reading side of SetPosition: the same sub-commands 0 to 5 fill the caller's structure with
// the position, fields and, for 0 and 1, the outline chain.
int GetPosition(Command& c)
{
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    // Cleared first so that sub-commands without an outline, and failures, do not leave an old
    // pointer behind.
    q.chain = nullptr;
    if (p->showMode == 48) return eptz_control_ceil_phone_get_set(p, &q);
    const int sub = q.param1;
    const bool wall = p->optParam->mountMode == FISHEYE_MOUNT_WALL;
    switch (sub) {
    case 0: {
        int32_t W = 2 * c.r, H = 2 * c.r;
        if (p->overviewWindow >= 0 && LayoutWindow(p, p->overviewWindow).kind == FISHEYE_WIN_ORIGINAL) {
            W = LayoutWindow(p, p->overviewWindow).width;
            H = LayoutWindow(p, p->overviewWindow).height;
        }
        if (W < 1 || H < 1) return FISHEYE_ERR_PARAM;
        q.param6 = p->origRotation;
        const int result = GetChainOnOriginal(p, c.win);
        if (result != 0) return result;
        // The rotation is added here because PointTarget takes it off.
        int sphere[2] = {c.tilt, WrapPan(c.pan + p->origRotation * 8)};
        const FISHEYE_Point2D f = ToFisheyeCoordinate(sphere, nullptr, c.r);
        // Inverse of the formula in PointTarget: with r = 500, W = 2000 and H = 1000, x = 1000
        // gives 4096 - 2048 + 4096 = 6144.
        q.param2 = static_cast<int32_t>(float(f.x) * H * 4096 / (float(c.r) * W) - float(H) * 4096 / W + 4096);
        q.param3 = (f.y * 4096 + c.r / 2) / c.r;
        q.chain = p->chain;
        break;
    }
    case 1: {
        int32_t W = 1080, H = 1080;
        if (p->overviewWindow < 0) {
            if (!wall) return FISHEYE_ERR_PARAM;
        } else {
            const FISHEYE_WinInfo& o = LayoutWindow(p, p->overviewWindow);
            if (o.kind != FISHEYE_WIN_PANORAMA) return FISHEYE_ERR_PARAM;
            W = o.width;
            H = o.height;
        }
        if (W < 1 || H < 1) return FISHEYE_ERR_PARAM;
        q.param6 = wall ? (kFineWallNeutral - p->panoUpper) >> 7 : p->panoAppliedShift;
        int result = GetChainOnPanorama(p, c.win);
        if (result != 0) return result;
        FISHEYE_Point2D at{};
        // A wall-cut handle locates the view through the map entry at the window's middle; the
        // others use the view's angles directly.
        if (p->createParam->startType == FISHEYE_START_WALL_CUT) {
            const FISHEYE_Point2D* e = EntryIn(p, c.window, c.window.width / 2, c.window.height / 2);
            result = e ? FisheyePointMapToPanorama(p, e, &at) : FISHEYE_ERR_PARAM;
        } else {
            const SphereCoordinate s{c.tilt, c.pan};
            result = SpherePointMapToPanorama(p, &s, &at);
        }
        if (result < 0) return result;
        q.param2 = at.x * 8192 / W;
        q.param3 = at.y * 8192 / H;
        q.chain = p->chain;
        break;
    }
    case 2:
        if (c.window.kind != FISHEYE_WIN_REGION) return FISHEYE_ERR_PARAM;
        // A region's centre is by definition the middle of its own window.
        q.param2 = q.param3 = 4096;
        q.param6 = p->origRotation;
        break;
    case 3: q.param6 = p->origRotation; break;
    case 4: q.param6 = p->panoAppliedShift; break;
    case 5: q.param6 = (kFineWallNeutral - p->panoUpper) >> 7; break;
    default: return FISHEYE_ERR_PARAM;
    }
    q.param4 = c.fh >> 3;
    q.param5 = c.fv >> 3;
    return 0;
}

// Tells whether a point lies in the region of window winId. The answer goes to param3; the return
// value reports only errors.
int HitTest(Command& c)
{
    ParaInstance* p = c.p;
    FISHEYE_EPtzParam& q = *c.q;
    if (!InSpan(q.param1, 0, 8191) || !InSpan(q.param2, 0, 8191)) return FISHEYE_ERR_PARAM;
    const int m = p->showMode;
    // In these modes the point is a position on the overview; in the others it is a position in
    // the window itself.
    const bool onOverview = (m == 17 || m == 18 || m == 31 || m == 32 || InSpan(m, 43, 45) || m == 47);
    if (onOverview && p->overviewWindow < 0) return FISHEYE_ERR_PARAM;
    const FISHEYE_WinInfo& w = LayoutWindow(p, onOverview ? p->overviewWindow : c.win);
    const FISHEYE_Point2D* e = EntryAt(p, w, q.param1, q.param2);
    if (e == nullptr) return FISHEYE_ERR_PARAM;
    const SphereCoordinate s = EntryPoint(c, *e, true);
    q.param3 = SpherePointIsInRegion(p, c.win, &s);
    return 0;
}

int MoveToPoint(Command& c)
{
    FISHEYE_EPtzParam& q = *c.q;
    if (!InSpan(q.param1, 0, 8191) || !InSpan(q.param2, 0, 8191) || (q.param3 != 1 && q.param3 != 2))
        return FISHEYE_ERR_PARAM;
    // The overview is used only for param3 = 1 in mode 17; otherwise the point is taken in the
    // window being moved.
    const bool overview = q.param3 == 1 && c.p->showMode == 17 && c.p->overviewWindow >= 0;
    const FISHEYE_Point2D* e = EntryAt(c.p, LayoutWindow(c.p, overview ? c.p->overviewWindow : c.win), q.param1, q.param2);
    if (e == nullptr) return FISHEYE_ERR_PARAM;
    const SphereCoordinate s = EntryPoint(c, *e, false);
    StorePosition(c, LimitTilt(s.tilt, c.fv), s.pan);
    ClearMotion(c.p);
    return 0;
}

int ToSource(Command& c)
{
    FISHEYE_EPtzParam& q = *c.q;
    if (!InSpan(q.param1, 0, 8191) || !InSpan(q.param2, 0, 8191)) return FISHEYE_ERR_PARAM;
    const FISHEYE_Point2D* e = EntryAt(c.p, c.window, q.param1, q.param2);
    if (e == nullptr) return FISHEYE_ERR_PARAM;
    // Drops the fraction of an eighth-pixel entry: 7684 becomes pixel 960.
    q.param3 = e->x >> 3;
    q.param4 = e->y >> 3;
    return 0;
}

bool WindowExists(const ParaInstance* p, const FISHEYE_EPtzParam* q)
{
    const FISHEYE_OptParam* own = p->optParam;
    // The tests run left to right, so the option structures are read only once paramsReady is 1.
    return p->paramsReady == 1 && own->mountMode != 0 && own->calibrateMode != 0 && q->winId >= 0 && q->winId <= 8 &&
           q->winId < own->outputFormat->windowCount;
}

// Command 39: a box of a window to normalised source positions. Corners
// outside the window are refused, not read.
int BoxToSource(ParaInstance* p, FISHEYE_EPtzParam* q)
{
    // Other start types report success and leave the box untouched.
    if (p->createParam->startType != FISHEYE_START_DEWARP_PTZ) return 0;
    if (!WindowExists(p, q)) return FISHEYE_ERR_NOT_APPLICABLE;
    if (q->box == nullptr) return FISHEYE_ERR_NULL;
    if (p->srcWidth < 1 || p->srcHeight < 1 || p->aspectX < 1 || p->aspectY < 1) return FISHEYE_ERR_PARAM;
    const FISHEYE_WinInfo& w = LayoutWindow(p, q->winId);
    FISHEYE_Point2D* corners[2] = {&q->box->topLeft, &q->box->bottomRight};
    const FISHEYE_Point2D* entries[2];
    // Both entries are found before either corner is overwritten, so a refused box comes back
    // unchanged.
    for (int i = 0; i < 2; ++i) {
        if (!InSpan(corners[i]->x, 0, 8191) || !InSpan(corners[i]->y, 0, 8191)) return FISHEYE_ERR_PARAM;
        if ((entries[i] = EntryAt(p, w, corners[i]->x, corners[i]->y)) == nullptr) return FISHEYE_ERR_PARAM;
    }
    // With a source width of 1920 and an aspect of 1024, an entry of 7680 is pixel 960 and becomes
    // 4096, the middle.
    for (int i = 0; i < 2; ++i)
        *corners[i] = {static_cast<int16_t>(((entries[i]->x * 1024 / p->aspectX) >> 3) * 8192 / p->srcWidth),
                       static_cast<int16_t>(((entries[i]->y * 1024 / p->aspectY) >> 3) * 8192 / p->srcHeight)};
    return 0;
}

}  // namespace

// Checks the handle and window, snapshots the view in a Command and dispatches it. Two commands
// are answered before the geometry checks, since they need neither a supported mode nor a change
// of view.
int Fisheye_EptzUpdate(void* handle, FISHEYE_EPtzParam* param)
{
    if (handle == nullptr || param == nullptr) return FISHEYE_ERR_NULL;
    auto* p = static_cast<ParaInstance*>(handle);
    if (p->self != p) return FISHEYE_ERR_PARAM;
    if (param->cmd == FISHEYE_EPTZ_CHECK_WINDOW)
        return p->createParam->startType != FISHEYE_START_DEWARP_PTZ || WindowExists(p, param)
                   ? 0
                   : FISHEYE_ERR_NOT_APPLICABLE;
    if (param->cmd == FISHEYE_EPTZ_BOX_TO_SOURCE) return BoxToSource(p, param);
    const FISHEYE_OptParam* own = p->optParam;
    if (!WindowExists(p, param) || p->radius <= 0 || p->srcWidth <= 0 || p->srcHeight <= 0 || p->aspectX <= 0 ||
        p->aspectY <= 0 || p->centerX <= 0 || p->centerY <= 0 || !InSpan(param->cmd, 1, 39))
        return FISHEYE_ERR_PARAM;
    if (!SupportedMode(p->showMode)) return FISHEYE_ERR_NOT_APPLICABLE;
    const int win = param->winId;
    RegionView& v = p->views[win];
    Command c{p, param, win, own->outputFormat->windows[win], v.tilt, v.pan, v.hfov, v.vfov,
              p->radius, p->centerX, p->centerY};
    const int cmd = param->cmd;
    // Pure queries leave activeView alone, so asking about one window does not redirect a motion
    // queued for another.
    const bool query = cmd == 37 || cmd == 33 || cmd == 34 || (cmd == 32 && InSpan(param->param1, 3, 5));
    if (!query) p->activeView = static_cast<int16_t>(win);
    v.enabled = 1;
    switch (cmd) {
    case FISHEYE_EPTZ_ZOOM_IN:
    case FISHEYE_EPTZ_ZOOM_OUT:
        if (p->showMode == 48) return std::min(eptz_control_ceil_phone_zoom(p, cmd), 0);
        if (!InSpan(param->param1, 1, 8)) return FISHEYE_ERR_PARAM;
        // Packed like a move, with the step above the low byte. The division is whole: speed 1
        // gives 2 * 512 - 448 = 576 and speed 3 gives 8 * 512 - 448 = 3648.
        p->eptzCommand = ((param->param1 * 8 / 3) * 512 - 448) * 256 + cmd;
        v.mapReady = 0;
        p->zoomStepsLeft = 10;
        return 0;
    case FISHEYE_EPTZ_UP:
    case FISHEYE_EPTZ_DOWN:
    case FISHEYE_EPTZ_LEFT:
    case FISHEYE_EPTZ_RIGHT: return Move(c);
    case FISHEYE_EPTZ_ROTATE_CLOCK:
    case FISHEYE_EPTZ_ROTATE_ANTICLOCK:
        if (!InSpan(param->param1, 1, 8)) return FISHEYE_ERR_PARAM;
        // 0x40000 is 1024 * 256, so the step above the command byte is 1024 for each unit of
        // speed.
        p->eptzCommand = param->param1 * 0x40000 + cmd;
        v.mapReady = 0;
        return 0;
    case FISHEYE_EPTZ_STOP: ClearMotion(p); return 0;
    case FISHEYE_EPTZ_TAP_VIEW:
    case FISHEYE_EPTZ_SET_VIEW: return Aim(c);
    case FISHEYE_EPTZ_RESTORE_VIEW:
        // Without a saved view the angles stay as they are, and only the tap counter and pending
        // motion are cleared.
        if (v.saved) {
            v.tilt = p->savedAngles[win][0];
            v.pan = p->savedAngles[win][1];
            v.hfov = p->savedHfov[win];
            v.vfov = p->savedVfov[win];
            v.saved = 0;
            InvalidateView(p, win);
        }
        v.savedAux = 0;
        ClearMotion(p);
        return 0;
    case FISHEYE_EPTZ_DEFAULT_VIEW: return DefaultView(c);
    case FISHEYE_EPTZ_ROTATE_STEP: return RotateStep(c);
    case FISHEYE_EPTZ_SET_POSITION: return SetPosition(c);
    case FISHEYE_EPTZ_GET_POSITION: return GetPosition(c);
    case FISHEYE_EPTZ_HIT_TEST: return HitTest(c);
    case FISHEYE_EPTZ_MOVE_TO_POINT: return MoveToPoint(c);
    case FISHEYE_EPTZ_TO_SOURCE: return ToSource(c);
    default: return FISHEYE_ERR_PARAM;
    }
}

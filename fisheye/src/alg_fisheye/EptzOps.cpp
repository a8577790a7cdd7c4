/*
 * Carries out pan, tilt, zoom, rotation and drift commands on the active view, and serves position
 * queries and settings for the phone view. Eptz_Ops splits the pending word into a code and a
 * step, chooses the direction and limits by show mode, and stores the new centre or fields.
 * Changes clear the view's mapReady, which the map builders test, so commands have to run before
 * the maps are built. Wall layouts step in a flat lens plane through CalcPanTilt and CalcThetaFi.
 * The phone functions work on view 0 and share phoneRadius, phoneTilt and phoneZoomed. Angles are
 * in 1/1024 degree.
 */
#include "alg_fisheye/EptzOps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "alg_fisheye/EptzRules.h"
#include "fisheye_public/PointMapping.h"

namespace fisheye {

namespace {


int32_t Degrees1024(double radians) { return static_cast<int32_t>(radians * 180 * 1024 / kPi); }

// Stores a new centre (and invalidates the view) only when it moved.
void UpdateCentre(ParaInstance* p, int view, int32_t tilt, int32_t pan)
{
    // A move command repeats at every call, so a view resting at its limit yields the same centre
    // again and again; the comparison spares it a map rebuild each time.
    RegionView& v = p->views[view];
    if (v.tilt == tilt && v.pan == pan) return;
    v.tilt = tilt;
    v.pan = pan;
    InvalidateView(p, view);
}

// The fields clamped to the window's shape, stored when they differ.
void StoreFields(ParaInstance* p, int view, int32_t W, int32_t H, int32_t hfov, int32_t vfov)
{
    // Clamping comes before the comparison, so zooming on at the end of the range changes nothing
    // and keeps the map valid.
    ClampFields(W, H, &hfov, &vfov);
    RegionView& v = p->views[view];
    if (v.hfov == hfov && v.vfov == vfov) return;
    v.hfov = hfov;
    v.vfov = vfov;
    InvalidateView(p, view);
}

// A wall view whose lower edge reaches the rim: the pan that keeps it on
// the rim, from the acos/asin of the centre's position.
int32_t RimPan(const ParaInstance* p, const RegionView& v, int32_t tilt, int32_t pan, bool vertical, int code)
{
    int sphere[2] = {tilt, pan};
    const FISHEYE_Point2D f = ToFisheyeCoordinate(sphere, nullptr, p->radius);
    // N is the distance from the circle's centre at which the view's lower edge just touches the
    // rim: a vfov of 92160 (90 degrees) gives R / 2. It is zero for a field of 180 degrees, which
    // would make the division below fail.
    const double R = p->radius, N = (1 - v.vfov / 184320.0) * R;
    if (N == 0) return 71680;
    // Rounding or an overshooting step can push the ratio beyond 1, where acos and asin would
    // return NaN.
    const double along = std::clamp(((vertical ? f.x : f.y) - R) / N, -1.0, 1.0);
    if (vertical) {
        // acos covers only the half turn where y is positive. Code 3 moves toward negative y, so
        // it takes the mirrored angle: 30 degrees becomes 330.
        const int32_t a = Degrees1024(std::acos(along));
        return code == 3 ? kSphereTurn - a : a;
    }
    const int32_t a = Degrees1024(std::asin(along));
    // asin covers only the side where x is positive. Code 5 moves toward negative x and mirrors
    // the angle across the half turn; code 6 keeps it and folds a negative one into the turn.
    if (code == 5) return kHalfTurn - a;
    return a < 0 ? a + kSphereTurn : a;
}

// One step of a wall region in the lens plane: codes 3/4 move vertically,
// 5/6 horizontally.
void WallStep(ParaInstance* p, RegionView& v, int code, int32_t step, int32_t* tilt, int32_t* pan)
{
    const bool vertical = code == 3 || code == 4;
    // The table has 16 entries per degree, hence the shift by 6. The sign of the sine or cosine
    // tells on which side of the lens centre the view lies.
    const int32_t table = vertical ? M_SIN[std::clamp(v.pan >> 6, 0, 5760)] : M_COS[std::clamp(v.pan >> 6, 0, 5760)];
    const bool towardRim = (code == 3 || code == 5) ? table < 0 : table > 0;
    // With the lower edge already on the rim, steps leading further out are dropped while steps
    // back inward still pass. At pan 270 degrees the sine is negative, so code 3 stops here and
    // code 4 goes on.
    if (v.tilt + v.vfov / 2 >= kSphereQuarter && towardRim) return;
    int32_t centre[2] = {v.tilt, v.pan};
    double x, y;
    CalcPanTilt(centre, &x, &y);
    if (code == 3) y -= step;
    if (code == 4) y += step;
    if (code == 5) x -= step;
    if (code == 6) x += step;
    CalcThetaFi(centre, x, y);
    // An overshoot is about to have its tilt cut back, which alone would also shift the coordinate
    // that was not stepped. RimPan finds the pan at which the shorter radius still has that
    // coordinate, so the view slides along the rim.
    if (centre[0] + v.vfov / 2 > kSphereQuarter) centre[1] = RimPan(p, v, centre[0], centre[1], vertical, code);
    *tilt = LimitTilt(centre[0], v.vfov);
    *pan = centre[1];
}

void ZoomOut(ParaInstance* p, int view, int32_t W, int32_t H, int32_t hfov, int32_t vfov)
{
    RegionView& v = p->views[view];
    const FISHEYE_CreatParam* create = p->createParam;
    if (create->startType == FISHEYE_START_WALL_CUT && hfov > p->presets->lens180Hfov) return; // stays pending
    ClampFields(W, H, &hfov, &vfov);
    // Half the growth of the vertical field, taken now because StoreFields overwrites v.vfov at
    // the end.
    const int32_t d = (vfov - v.vfov) / 2;
    const int mode = p->showMode;
    if (CeilingWide(mode) || FloorWide(mode)) {
        // The centre retreats by as much as the lower edge advanced. A field growing from 60 to 64
        // degrees at tilt 60 would reach 92, so the tilt becomes 58 and the edge returns to 90.
        if (v.tilt + vfov / 2 > kSphereQuarter) v.tilt -= d > 0 ? d : 1;
    } else if (WallWide(mode)) {
        const int sphere[2] = {v.tilt, v.pan};
        SphereCoordinate w = ToWallCoordinate(sphere);
        // Holds the whole horizontal field between 0 and a half turn of wall pan: a field of 80
        // degrees centred at 150 would end at 190, so the centre moves to 140.
        if (w.pan > kSphereQuarter && w.pan + hfov / 2 > kHalfTurn) w.pan = kHalfTurn - hfov / 2;
        if (w.pan <= kSphereQuarter && w.pan < hfov / 2) w.pan = hfov / 2;
        if (create->startType == FISHEYE_START_WALL_CUT && p->radius > 0) {
            const int32_t S = p->clipHalfHeight * kSphereQuarter / p->radius - 3072;
            // The margin A is half the vertical field at an hfov of 102400 and grows by a
            // sixteenth of it per full 6208 of difference either way: 108608 gives k = 1 and 9/16.
            const int32_t k = std::abs(hfov - 102400) / 6208, A = vfov * (k + 8) / 16;
            if (w.tilt > S + kSphereQuarter - A) w.tilt = S + kSphereQuarter - A;
            else if (w.tilt < kSphereQuarter - S + A) w.tilt = kSphereQuarter - S + A;
        } else {
            w.tilt = ClampTo(w.tilt, kWallBandLow, kWallBandHigh);
        }
        const SphereCoordinate s = WallCoordinateToFisheye(w);
        v.tilt = s.tilt;
        v.pan = s.pan;
    }
    StoreFields(p, view, W, H, hfov, vfov);
    p->eptzCommand = 0;
}

// The drift of a region by its per-step vector (command 13 and the set
// position's sub-commands 16 to 18).
void Drift(ParaInstance* p, int view, int32_t W, int32_t H)
{
    RegionView& v = p->views[view];
    if (p->optParam->mountMode == FISHEYE_MOUNT_WALL) {
        // Wall regions drift in the panorama's coordinates: read the
        // position, move it, and set it back.
        FISHEYE_EPtzParam q{};
        q.cmd = FISHEYE_EPTZ_GET_POSITION;
        q.winId = view;
        q.param1 = v.eptzFlag;
        if (Fisheye_EptzUpdate(p, &q) != 0) return;
        // Clamping makes the drift stop at the ends of the 0 to 8191 scale instead of wrapping
        // round.
        q.param2 = ClampTo(q.param2 + v.eptzX, 0, 8191);
        q.param3 = ClampTo(q.param3 + v.eptzY, 0, 8191);
        q.cmd = FISHEYE_EPTZ_SET_POSITION;
        Fisheye_EptzUpdate(p, &q);
        return;
    }
    int32_t pan = v.pan + v.eptzB;
    // Closer to the centre than half its own field, a view tilts at half speed: with vfov 61440
    // and tilt 20000, an eptzA of 400 adds 200.
    int32_t tilt = v.tilt + (v.tilt < v.vfov / 2 ? v.eptzA / 2 : v.eptzA);
    if (tilt < 0) tilt = 0;
    if (pan < 0) pan += kSphereTurn;
    if (pan > kSphereTurn) pan -= kSphereTurn;
    tilt = LimitTilt(tilt, v.vfov);
    StoreFields(p, view, W, H, v.hfov, v.vfov);
    UpdateCentre(p, view, tilt, pan);
}

}  // namespace

void InvalidateView(ParaInstance* p, int view)
{
    // An index outside the nine views clears no map but still raises paramsChanged.
    if (view >= 0 && view < 9) p->views[view].mapReady = 0;
    p->paramsChanged = 1;
}

void CalcPanTilt(const int32_t centre[2], double* x, double* y)
{
    // Dividing by 90 puts the horizon, 92160, at radius 1024. Tilt 46080 with pan 92160 is the
    // point (0, 512), apart from rounding.
    const double r = centre[0] / 90.0, a = (centre[1] / 1024.0) * 0.017453292519943;
    *x = r * std::cos(a);
    *y = r * std::sin(a);
}

void CalcThetaFi(int32_t centre[2], double x, double y)
{
    centre[0] = static_cast<int32_t>(std::sqrt(x * x + y * y) * 90.0);
    // The origin has no direction, so its pan becomes 0 whatever it was before. Negative angles
    // gain a turn to keep the pan non-negative.
    double a = (x == 0 && y == 0) ? 0 : std::atan2(y, x);
    if (a < 0) a += 6.283185;
    centre[1] = static_cast<int32_t>(a * 58670.878221);
}

void Eptz_Ops(void* handle)
{
    auto* p = static_cast<ParaInstance*>(handle);
    // The low byte is the code and the signed rest the step: 0x0A03 means code 3 with step 10.
    const int32_t word = p->eptzCommand, code = word & 0xff, step = word >> 8;
    const int view = p->activeView;
    const FISHEYE_OutputFormat* format = p->optParam ? p->optParam->outputFormat : nullptr;
    if (format == nullptr || view < 0 || view > 8 || view >= format->windowCount) return;
    const int32_t W = format->windows[view].width, H = format->windows[view].height;
    // H divides in the zoom step below, so empty windows must leave here.
    if (W < 1 || H < 1 || !((code >= 1 && code <= 8) || code == 20)) return;
    RegionView& v = p->views[view];
    const int mode = p->showMode;
    int32_t tilt = v.tilt, pan = v.pan;
    switch (code) {
    case 1:
    case 2: {
        int32_t hfov = v.hfov, vfov = v.vfov;
        if (p->zoomStepsLeft > 0) {
            const int32_t sign = code == 1 ? -1 : 1;
            // The horizontal step follows the window's shape: step 90 in a 1920 x 1080 window
            // changes hfov by 160 and vfov by 90. With no steps left the fields are only clamped
            // again and the command is cleared.
            hfov += sign * (W * step / H);
            vfov += sign * step;
            --p->zoomStepsLeft;
        }
        if (code == 2) return ZoomOut(p, view, W, H, hfov, vfov);
        StoreFields(p, view, W, H, hfov, vfov);
        p->eptzCommand = 0;
        return;
    }
    case 3:
    case 4:
        // Floor layouts tilt opposite to ceiling ones for the same code. In a mode of no moving
        // family the centre stays as it was, and UpdateCentre does nothing.
        if (CeilingMoving(mode)) tilt = LimitTilt(tilt + (code == 3 ? step : -step), v.vfov);
        else if (FloorMoving(mode)) tilt = LimitTilt(tilt + (code == 3 ? -step : step), v.vfov);
        else if (WallMoving(mode)) WallStep(p, v, code, step, &tilt, &pan);
        return UpdateCentre(p, view, tilt, pan);
    case 5:
    case 6:
        if ((code == 5 && CeilingPanning(mode)) || (code == 6 && FloorPanningRight(mode))) {
            pan = pan - step < 0 ? pan - step + kSphereTurn : pan - step;
            tilt = LimitTilt(tilt, v.vfov);
        } else if ((code == 5 && FloorPanningLeft(mode)) || (code == 6 && CeilingPanning(mode))) {
            pan = pan + step > kSphereTurn ? pan + step - kSphereTurn : pan + step;
            tilt = LimitTilt(tilt, v.vfov);
        } else if (WallMoving(mode)) {
            WallStep(p, v, code, step, &tilt, &pan);
        } else if (code == 5 && mode == 48) {
            pan = pan - step < 0 ? pan - step + kSphereTurn : pan - step;
            // L shrinks as the virtual radius grows. At phoneRadius = 2 * radius it is 45 degrees
            // and the lower edge may reach 135; at phoneRadius = radius it is 90 and the edge
            // stops at 90.
            const int32_t L = p->phoneRadius > 0 ? p->radius * kSphereQuarter / p->phoneRadius : 0;
            if (tilt + v.vfov / 2 > kHalfTurn - L) tilt = kHalfTurn - v.vfov / 2 - L;
            else if (tilt < 0) tilt = 0;
        }
        return UpdateCentre(p, view, tilt, pan);
    case 7:
    case 8:
        v.pan = WrapPan(v.pan + (code == 7 ? step : -step));
        v.tilt = LimitTilt(v.tilt, v.vfov);
        InvalidateView(p, view);
        return;
    default:  // 20, the drift
        Drift(p, view, W, H);
        return;
    }
}

int eptz_control_ceil_phone_get_set(ParaInstance* p, FISHEYE_EPtzParam* param)
{
    if (param->cmd == FISHEYE_EPTZ_GET_POSITION) return eptz_control_ceil_phone_get(p, param);
    if (param->cmd == FISHEYE_EPTZ_SET_POSITION) return eptz_control_ceil_phone_set(p, param);
    return 0;
}

int eptz_control_ceil_phone_set(ParaInstance* p, FISHEYE_EPtzParam* param)
{
    // At the widest virtual radius, and for other sub-commands, the request is accepted without
    // effect.
    if (p->phoneRadius == 2 * p->radius || param->param1 != 0) return 0;
    if (!InSpan(param->param2, 0, 8191) || param->param4 <= 0 || param->param5 <= 0) return FISHEYE_ERR_PARAM;
    const int32_t x = param->param2, y = ClampTo(param->param3, 0, 8191);
    RegionView& v = p->views[0];
    // Fields travel in units of 1/128 degree, the counterpart of the shift by 3 in the query:
    // 11520 stands for 92160, or 90 degrees.
    if (param->param4 * 8 != v.hfov || param->param5 * 8 != v.vfov) {
        v.hfov = param->param4 * 8;
        v.vfov = param->param5 * 8;
        InvalidateView(p, 0);
    }
    const float gx = float(x) * p->srcWidth / 8192 - p->centerX, gy = p->centerY - float(y) * p->srcHeight / 8192;
    const float r = static_cast<float>(std::sqrt(double(gx) * gx + double(gy) * gy));
    const float e = static_cast<float>((1.57079632679485 - r * kPi / 2.0 / p->phoneRadius) * 180.0 / kPi);
    // The tilt grows linearly with the distance from the centre: half of phoneRadius gives e = 45
    // degrees and t = 46080.
    const float t = 92160.0f - e * 1024.0f;
    // gy points up, so the angle runs counterclockwise and is subtracted from a turn. A point
    // straight below the centre has -90 degrees, gives 450 and folds back to 90.
    int32_t pan = kSphereTurn - static_cast<int32_t>(float(float(std::atan2(gy, gx) * 180.0 / kPi) * 1024.0));
    if (pan > kSphereTurn) pan -= kSphereTurn;
    if (pan < 0) pan += kSphereTurn;
    const int32_t tilt = t > p->phoneTilt ? p->phoneTilt : t < 0 ? 0 : static_cast<int32_t>(t);
    // Moves of at most half a degree in both angles are dropped, leaving centre and map untouched.
    if (std::abs(tilt - v.tilt) > 512 || std::abs(pan - v.pan) > 512) {
        v.tilt = tilt;
        v.pan = pan;
        InvalidateView(p, 0);
    }
    p->zoomStepsLeft = 0;
    return 0;
}

int eptz_control_ceil_phone_get(ParaInstance* p, FISHEYE_EPtzParam* param)
{
    param->chain = nullptr;
    switch (param->param1) {
    case 0: {
        param->param6 = p->origRotation;
        const int result = GetChainOnOriginal(p, 0);
        if (result != 0) return result;
        const FISHEYE_Point2D& e = p->map.points[int64_t(p->map.height / 2) * p->map.width + p->map.width / 2];
        // Source positions are reported on the 8192 scale that the set command reads, and map
        // entries count eighths of a pixel: entry 3840 in a source 960 wide is pixel 480 and gives
        // 4096, the middle.
        param->param2 = e.x * 1024 / p->srcWidth;
        param->param3 = e.y * 1024 / p->srcHeight;
        break;
    }
    case 1: break;
    case 2:
        if (LayoutWindow(p, 0).kind != FISHEYE_WIN_REGION) return FISHEYE_ERR_PARAM;
        param->param2 = param->param3 = 4096;
        param->param6 = p->origRotation;
        break;
    case 3: param->param6 = p->origRotation; break;
    case 4: param->param6 = p->panoAppliedShift; break;
    case 5: param->param6 = (901120 - p->panoUpper) >> 7; break;
    default: return FISHEYE_ERR_PARAM;
    }
    param->param4 = p->views[0].hfov >> 3;
    param->param5 = p->views[0].vfov >> 3;
    param->chain = p->chain;
    return 0;
}

int eptz_control_ceil_phone_zoom(ParaInstance* p, FISHEYE_EPtzCmd cmd)
{
    if (cmd != FISHEYE_EPTZ_ZOOM_IN && cmd != FISHEYE_EPTZ_ZOOM_OUT) return FISHEYE_ERR_PARAM;
    const int32_t direction = cmd == FISHEYE_EPTZ_ZOOM_OUT ? 1 : -1, R = p->radius;
    RegionView& v = p->views[0];
    if (p->phoneZoomed == 0) {
        // The first stage changes the radius by a sixth of R. With R = 600 it goes from 1200 down
        // to 600 in six steps; the next one in would fall below R, so it is held there and
        // phoneZoomed hands over to the field stage.
        int32_t d = std::min(direction * R / 6 + p->phoneRadius, 2 * R);
        if (d < R) {
            d = R;
            p->phoneZoomed = 1;
        }
        if (d < 1) return FISHEYE_ERR_PARAM;
        const int32_t f = R * kSphereQuarter / d;
        const float g = static_cast<float>(std::tan(v.vfov * kPi / 2048.0 / 180.0) * R / d);
        // The tilt at which the view's lower edge meets the picture's edge: the edge angle f less
        // half the field as narrowed by the virtual radius. For a field of 90 degrees and d = 2 *
        // R this is 45 less about 26.6 degrees.
        p->phoneTilt = std::abs(f - static_cast<int32_t>(std::atan(g) * 184320.0 / kPi));
        p->phoneRadius = d;
    } else {
        int32_t b = direction * 5120 + v.vfov;
        // Widening past 127 degrees returns to the radius stage, so the next zoom step changes
        // phoneRadius again.
        if (b > 130048) {
            b = 130048;
            p->phoneZoomed = 0;
        }
        if (b < 59392) b = 59392;
        p->phoneTilt = kSphereQuarter - b / 2;
        v.vfov = v.hfov = b;
    }
    v.tilt = p->phoneTilt;
    InvalidateView(p, 0);
    return 0;
}

}  // namespace fisheye

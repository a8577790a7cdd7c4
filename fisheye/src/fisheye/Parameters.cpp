// Display options: the circle, rotation, mount, layout and output size a
// caller chooses, turned into the handle's layout and views.
#include <algorithm>
#include <cmath>

#include "alg_fisheye/EptzRules.h"
#include "fisheye.h"
#include "fisheye/ShowMode.h"
#include "fisheye/SphereGeometry.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_public/LayoutCatalogue.h"
#include "fisheye_public/Numeric.h"
#include "fisheye_public/ViewDefaults.h"

using namespace fisheye;

namespace {

// Truncates first and then clears the low three bits, so a size that is not negative lands on the
// multiple of 8 at or below it: 1023.9 becomes 1023, then 1016.
int32_t Down8(double v) { return static_cast<int32_t>(v) & ~7; }

// With no create parameters the count is 0, so the callers' range 0 to count - 1 is empty and
// refuses any index.
int PtzChannels(const ParaInstance* p) { return p->createParam ? p->createParam->ptzChannelNum : 0; }

// Scales (w, h) down to at most `capacity` pixels, sides multiples of 8.
bool FitInto(int32_t* w, int32_t* h, int64_t capacity)
{
    // The product is taken in 64 bits so that two large sides cannot overflow.
    const int64_t area = int64_t(*w) * *h;
    // A size that already fits is returned as it came, without rounding to multiples of 8.
    if (area <= capacity) return true;
    // Reached only with a negative capacity; it keeps the division and the root below away from an
    // area of zero or less.
    if (area < 1) return false;
    // Both sides take the same factor, so the proportions hold up to rounding. 4000 x 3000 into
    // 3,000,000 pixels gives s = 0.5, then 2000 x 1500, stored as 2000 x 1496. Rounding down keeps
    // the result within the capacity.
    const double s = std::sqrt(double(capacity) / double(area));
    *w = Down8(*w * s);
    *h = Down8(*h * s);
    return true;
}

// The floating window of the second picture, reduced when larger than P/4.
void FloatSize(ParaInstance* p, const FISHEYE_OutputFormat* caller)
{
    // Works on a copy, so the caller's own format keeps the size it asked for.
    FISHEYE_Size f = caller->floatSize;
    const int64_t P = p->mapCapacity;
    // A side that is not positive is left for the layout to refuse.
    if (f.width > 0 && f.height > 0 && int64_t(f.width) * f.height > P / 4) {
        const double ratio = std::sqrt(double(f.width) / f.height), root = std::sqrt(double(P));
        f = {Down8(root * ratio), Down8(root / ratio)};
    }
    // The second picture is drawn from floatMap: a window larger than the
    // map's block is reduced to fit it.
    const int64_t room = FloatMapCapacity(*p->createParam);
    if (f.width > 0 && f.height > 0 && int64_t(f.width) * f.height > room) {
        // One factor for both sides: 2000 x 2000 into a room of 1,000,000 points gives s = 0.5 and
        // 1000 x 1000.
        const double s = std::sqrt(double(room) / (double(f.width) * f.height));
        f = {Down8(f.width * s), Down8(f.height * s)};
    }
    // Stored in the handle's format, which GetSubModeInfo lays out next, so this has to run before
    // that call.
    p->optParam->outputFormat->floatSize = f;
}

// Drops what was computed for the old layout: stale map entries would point at source pixels of
// another view.
void ClearMaps(ParaInstance* p)
{
    // The whole capacity is cleared, not just the current width times height, because the next
    // layout may use a different part of the buffer.
    const int64_t P = p->mapCapacity;
    if (p->map.points) std::fill(p->map.points, p->map.points + P, FISHEYE_Point2D{0, 0});
    if (p->gridMap.points)
        std::fill(p->gridMap.points, p->gridMap.points + int64_t(p->gridMap.width) * p->gridMap.height,
                  FISHEYE_Point2D{0, 0});
    p->mapsBuilt = 0;
    p->eptzCommand = 0;
}

// Works out how the laid-out picture sits in the output planes. It reads the total size from the
// handle's format, so the layout must be rebuilt before it is called.
void OutputGeometry(ParaInstance* p, int32_t W, int32_t H, const FISHEYE_Size& asked)
{
    const int platform = p->createParam->platform;
    const bool semiPlanar = p->createParam->yuvFormat == FISHEYE_YUV_SEMIPLANAR420;
    // The caller's own size is kept only on the rows platform and with both sides in 64 to 4096;
    // otherwise the fitted W x H sets the luma stride and the plane height.
    const bool callerSize =
        platform == FISHEYE_PLATFORM_GENERAL_ROWS && InRange(asked.width, 64, 4096) && InRange(asked.height, 64, 4096);
    const int32_t w = callerSize ? asked.width : W, h = callerSize ? asked.height : H;
    const FISHEYE_OutputFormat* f = p->optParam->outputFormat;
    p->outStrideY = static_cast<int16_t>(w);
    p->outStrideU = p->outStrideV = static_cast<int16_t>(semiPlanar ? W : w >> 1);
    // Centres the layout in the plane. The offset is made even because a 4:2:0 chroma sample
    // covers two pixels each way: 1920 against a total of 1438 gives 241, stored as 240.
    p->outOffsetX = ((w - f->totalWidth) / 2) & ~1;
    p->outOffsetY = ((h - f->totalHeight) / 2) & ~1;
    p->outPlaneHeight = h;
}

// Preset i into presets->region[i]; -4 for an empty window or reference.
int ApplyPreset(ParaInstance* p, int i, const FISHEYE_OptParam* opt)
{
    const FISHEYE_RegionPreset& preset = opt->regionPreset[i];
    // A preset that is switched off or out of range is passed over with 0, so it leaves the
    // region's default view in place and does not fail the call.
    if (preset.enable != 1 || !InRange(preset.x, 0, FISHEYE_NORMALISED_SIDE - 1) || !InRange(preset.y, 0, FISHEYE_NORMALISED_SIDE - 1) || preset.hField <= 0 ||
        preset.vField <= 0)
        return 0;
    const FISHEYE_WinInfo& win = LayoutWindow(p, i);
    const int32_t winW = win.width, winH = win.height;
    // Option angles count 1/128 degree and sphere angles 1/1024, hence the factor 8: 90 degrees is
    // 11520 here and 92160 on the sphere.
    int32_t a = preset.hField * 8, b = preset.vField * 8;
    if (p->showMode != 22 && !ClampFields(winW, winH, &a, &b)) return FISHEYE_ERR_PARAM;
    RegionView& R = p->presets->region[i];
    R.hfov = a;
    R.vfov = b;
    const int32_t r = p->radius;
    // The preset's position refers to the overview picture when the layout shows one, and
    // otherwise to the circle's bounding square.
    int32_t refW = 2 * r, refH = 2 * r;
    if (p->overviewWindow >= 0 && LayoutWindow(p, p->overviewWindow).kind == FISHEYE_WIN_ORIGINAL) {
        refW = LayoutWindow(p, p->overviewWindow).width;
        refH = LayoutWindow(p, p->overviewWindow).height;
    }
    if (refW < 1 || refH < 1) return FISHEYE_ERR_PARAM;
    // Takes the position from the reference's middle and scales both axes by 2r / refH, as the
    // circle's diameter spans the reference's height. In a 1280 x 960 overview with r = 600, three
    // quarters across is 960, less 640 is 320, times 1200 / 960 is 400, so px is 1000.
    const int32_t px = (preset.x * refW / FISHEYE_NORMALISED_SIDE - refW / 2) * 2 * r / refH + r;
    const int32_t py = (preset.y * refH / FISHEYE_NORMALISED_SIDE - refH / 2) * 2 * r / refH + r;
    SphereCoordinate s = ToSphereCoordinate(px, py, nullptr, r);
    // The preset's rotation is taken off the pan, which may then leave one turn and has to be
    // wrapped.
    s.pan = WrapPan(s.pan - opt->presetRotation * 8);
    const int mode = p->showMode;
    if (mode == 28 || mode == 39 || mode == 42) return FISHEYE_ERR_PARAM;
    if ((CeilingWide(mode) || FloorWide(mode)) && mode != 22) {
        s.tilt = LimitTilt(s.tilt, b);
    } else if (WallWide(mode)) {
        // A wall view is limited in wall coordinates, where left-right and up-down are separate
        // angles; the array order is tilt, then pan, as ToWallCoordinate reads it.
        const int sphere[2] = {s.tilt, s.pan};
        SphereCoordinate w = ToWallCoordinate(sphere);
        // Keeps the window's half field inside the 180 degrees before the wall. With a 40 degree
        // field, a pan of 170 degrees would reach 190, so it is set to 160; the next line holds
        // the other end at 20.
        if (w.pan > kSphereQuarter && w.pan + a / 2 > 2 * kSphereQuarter) w.pan = 2 * kSphereQuarter - a / 2;
        if (w.pan <= kSphereQuarter && w.pan < a / 2) w.pan = a / 2;
        w.tilt = std::clamp(w.tilt, kWallBandLow, kWallBandHigh);
        s = WallCoordinateToFisheye(w);
    }
    // Whatever the mount, the region keeps its view in fisheye tilt and pan, which is why the wall
    // branch converts back.
    R.tilt = s.tilt;
    R.pan = s.pan;
    return 0;
}

}  // namespace

// Checks the options, converts the circle to source pixels, fits the output size, and then
// rebuilds only what changed in the handle. The caller's struct is also written: the suggested
// size is updated and presetRestore is cleared. Returns 0, or 1 for the original picture, which
// needs no dewarping.
int Fisheye_SetParam(void* handle, FISHEYE_OptParam* opt)
{
    if (handle == nullptr || opt == nullptr || opt->outputFormat == nullptr) return FISHEYE_ERR_NULL;
    const FISHEYE_Size asked = opt->outputFormat->size;
    if (!InRange(asked.width, 0, 8192) || !InRange(asked.height, 0, 8192)) return FISHEYE_ERR_NULL;
    ParaInstance* p = Valid(handle);
    if (p == nullptr) return FISHEYE_ERR_PARAM;
    const int startType = p->createParam->startType;
    // Without a dewarped layout only the channel index matters; circle, mount and mode are not
    // looked at.
    if (startType == FISHEYE_START_PTZ_ONLY) {
        if (!InRange(opt->ptzChannelIndex, 0, PtzChannels(p) - 1)) return FISHEYE_ERR_INDEX;
        p->paramsReady = 0;
        return 0;
    }
    if (!InRange(opt->circleX, 0, FISHEYE_NORMALISED_SIDE) || !InRange(opt->circleY, 0, FISHEYE_NORMALISED_SIDE) || !InRange(opt->radius, 0, FISHEYE_NORMALISED_SIDE) ||
        !InRange(opt->rotateAngle, 0, kOptionTurn) || !InRange(opt->mountMode, 1, 3) ||
        !InRange(opt->calibrateMode, 1, 25) || !InRange(opt->picRatioW, 1, 4096) || !InRange(opt->picRatioH, 1, 4096))
        return FISHEYE_ERR_PARAM;
    // Fisheye_GetParam hands out the handle's own format pointer. Passed back unchanged, it would
    // be both the request and the state being rewritten, and a size change could no longer be
    // detected.
    if (opt->outputFormat == p->optParam->outputFormat) return FISHEYE_ERR_GENERAL;

    const int32_t srcW = p->srcWidth, srcH = p->srcHeight;
    // One zero among the three is enough to replace the whole circle by the picture's centre with
    // half the height as radius.
    const bool defaultCircle = opt->circleX == 0 || opt->circleY == 0 || opt->radius == 0;
    int32_t cx = defaultCircle ? srcW >> 1 : opt->circleX * srcW / FISHEYE_NORMALISED_SIDE;
    int32_t cy = defaultCircle ? srcH >> 1 : opt->circleY * srcH / FISHEYE_NORMALISED_SIDE;
    int32_t r = defaultCircle ? srcH >> 1 : opt->radius * srcH / FISHEYE_NORMALISED_SIDE;
    int32_t clipHalf = p->clipHalfHeight;
    if (startType == FISHEYE_START_WALL_CUT) {
        if (opt->mountMode != FISHEYE_MOUNT_WALL) return FISHEYE_ERR_PARAM;
        // The picture cuts the circle above and below; the nearer edge gives the half height that
        // is visible on both sides of the centre.
        clipHalf = std::min(cy, srcH - cy);
        if (!InRange(clipHalf, 1, FISHEYE_NORMALISED_SIDE) || clipHalf > r) return FISHEYE_ERR_PARAM;
        // Index of arccos(-clipHalf / r) in the table; clipHalf <= r keeps it in 0 to 1024.
        const int32_t k = 1024 - clipHalf * 1024 / r;
        // Table value times 180 is an angle in 1/16384 degree, and 0x168000 is 90 degrees, leaving
        // arcsin(clipHalf / r). An uncut circle has k = 0, so 16384 * 180 less 90 degrees gives
        // 90. The edges below lie one degree (0x4000) to either side.
        const int32_t a = M_ACOS[k] * 180 - 0x168000;
        p->presets->lens180Upper = a - 0x4000;
        p->presets->lens180Lower = a + 0x4000;
    }
    // A picture stored in other proportions than the sensor's: one axis is
    // stretched. With the default circle the correction starts from that
    // circle (its fields are 0).
    const int64_t A = int64_t(srcW) * opt->picRatioH, B = int64_t(srcH) * opt->picRatioW;
    // 1024 stands for an unstretched axis.
    p->aspectX = p->aspectY = 1024;
    // The stored picture is too narrow, so the circle is placed in a virtual width. 1440 x 1080 at
    // 16:9 gives vw = 1920, aspectX = 768 and a default cx of 960. The radius is measured on the
    // height and stays.
    if (A < B) {
        const int32_t vw = static_cast<int32_t>(int64_t(srcH) * opt->picRatioW / opt->picRatioH);
        if (vw < 1) return FISHEYE_ERR_PARAM;
        p->aspectX = static_cast<int16_t>(int64_t(srcW) * 1024 / vw);
        cx = defaultCircle ? vw >> 1 : static_cast<int32_t>(int64_t(opt->circleX) * vw / FISHEYE_NORMALISED_SIDE);
    } else if (A > B) {
        const int32_t vh = static_cast<int32_t>(int64_t(srcW) * opt->picRatioH / opt->picRatioW);
        if (vh < 1) return FISHEYE_ERR_PARAM;
        p->aspectY = static_cast<int16_t>(int64_t(srcH) * 1024 / vh);
        cy = defaultCircle ? vh >> 1 : static_cast<int32_t>(int64_t(opt->circleY) * vh / FISHEYE_NORMALISED_SIDE);
        r = defaultCircle ? vh >> 1 : static_cast<int32_t>(int64_t(opt->radius) * vh / FISHEYE_NORMALISED_SIDE);
    }
    // Map coordinates are 13-bit pixel positions: a circle beyond them (or
    // one of no size) cannot be dewarped.
    if (!InRange(r, 1, 4095) || !InRange(cx, 0, 4095) || !InRange(cy, 0, 4095)) return FISHEYE_ERR_PARAM;
    if (startType == FISHEYE_START_DEWARP_PTZ && !InRange(opt->ptzChannelIndex, 0, PtzChannels(p) - 1))
        return FISHEYE_ERR_INDEX;

    int32_t W, H;
    if ((p->createParam->funcType & FISHEYE_FUNC_OUTPUT_FOLLOWS_SOURCE) && opt->suggestWidth > 0 &&
        opt->suggestHeight > 0) {
        p->scaledOutput = 1;
        // The width comes from the radius and the height from the proportions the caller
        // suggested: r = 960 with 1920 x 1080 gives 2880 and 1620, stored as 1616. The area is
        // then held to one and a half times the source's pixels.
        W = (3 * r) & ~7;
        H = static_cast<int32_t>(int64_t(W) * opt->suggestHeight / opt->suggestWidth) & ~7;
        if (!FitInto(&W, &H, int64_t(srcW) * srcH * 3 / 2)) return FISHEYE_ERR_PARAM;
        p->scaledWidth = W;
        p->scaledHeight = H;
        opt->suggestWidth = W;
        opt->suggestHeight = H;
    } else {
        p->scaledOutput = 0;
        W = asked.width;
        H = asked.height;
        opt->suggestWidth = opt->suggestHeight = 0;
        // The map buffer has a fixed number of points, so a larger request is scaled down here,
        // before any layout is made from it.
        if (!FitInto(&W, &H, p->mapCapacity)) return FISHEYE_ERR_PARAM;
    }
    // An unchanged circle and rotation do not raise paramsChanged.
    if (cx != p->centerX || cy != p->centerY || r != p->radius || opt->rotateAngle != p->rotation) {
        p->centerX = static_cast<int16_t>(cx);
        p->centerY = static_cast<int16_t>(cy);
        p->radius = static_cast<int16_t>(r);
        p->rotation = opt->rotateAngle;
        if (startType == FISHEYE_START_WALL_CUT) p->clipHalfHeight = static_cast<int16_t>(clipHalf);
        p->phoneRadius = r;
        // Rotation is in 1/128 degree and the tables step by 1/16, hence the shift by 3. A full
        // turn, 46080, gives 5760, the last computed entry.
        p->rotCos = M_COS[p->rotation >> 3];
        p->rotSin = M_SIN[p->rotation >> 3];
        p->paramsChanged = 1;
    }
    FISHEYE_OptParam* own = p->optParam;
    FISHEYE_OutputFormat* format = own->outputFormat;
    int mode = 0;
    if (opt->calibrateMode == FISHEYE_CALIB_ORIGINAL) {
        p->paramsReady = 0;
        // Mode 0 is never a dewarped layout, so the next dewarping mode counts as a change and
        // goes through the full rebuild.
        p->showMode = 0;
        own->mountMode = opt->mountMode;
        own->calibrateMode = opt->calibrateMode;
        format->totalWidth = srcW;
        format->totalHeight = srcH;
        return 1;
    }
    if (opt->calibrateMode == FISHEYE_CALIB_1O) {
        mode = 9;
    } else {
        const int result = Fisheye_showMode(opt, &mode);
        if (result != 0) return result;
    }
    // Mount and mode must be stored before GetSubModeInfo, which takes the layout from them.
    own->mountMode = opt->mountMode;
    own->calibrateMode = opt->calibrateMode;

    // Taken now because p->showMode is overwritten further down.
    const bool modeChanged = mode != p->showMode;
    // Past this point the layout is being rebuilt: a failure leaves windows,
    // sizes and maps that no longer agree, and dewarping into a buffer sized
    // by the new layout would write past it. Dewarping stays off until a
    // call succeeds.
    auto failed = [p](int code) {
        p->paramsReady = 0;
        return code;
    };
    if (format->size.width != W || format->size.height != H) {
        format->size = {W, H};
        if (HasSecondPicture(mode)) FloatSize(p, opt->outputFormat);
        ClearMaps(p);
        // With the mode kept, AllParamReCalc is used in place of AllParamInit. When the mode
        // changes as well, the block below does the rebuild and nothing is computed twice.
        if (!modeChanged) {
            int result = GetSubModeInfo(own);
            if (result == 0) result = AllParamReCalc(p);
            if (result != 0) return failed(result);
            // Only a negative result is a failure here, unlike the two calls before it, where
            // anything but 0 is.
            if ((result = Set_Default_Para(p)) < 0) return failed(result);
            OutputGeometry(p, W, H, asked);
            p->paramsReady = p->paramsChanged = 1;
        }
    }
    if (modeChanged || opt->presetRestore == 1) {
        if (HasSecondPicture(mode)) FloatSize(p, opt->outputFormat);
        if (modeChanged) {
            ClearMaps(p);
            p->showMode = mode;
        }
        // ClearMaps has reset this only if the mode changed; a preset restore in the same mode
        // needs it too.
        p->eptzCommand = 0;
        int result = GetSubModeInfo(own);
        if (result == 0) result = AllParamInit(p);
        if (result != 0) return failed(result);
        PresetTable& t = *p->presets;
        const bool wall = opt->mountMode == FISHEYE_MOUNT_WALL;
        if (opt->presetRestore != 1) {
            if (wall) {
                int32_t& upper = startType == FISHEYE_START_WALL_CUT ? t.lens180Upper : t.panoUpper;
                int32_t& lower = startType == FISHEYE_START_WALL_CUT ? t.lens180Lower : t.panoLower;
                // In 1/16384 degree these are 79 and 31 degrees, 24 to either side of the neutral
                // 55.
                upper = 0x13c000;
                lower = 0x7c000;
            }
        } else {
            // Cleared so that a caller who reuses the struct does not restore the presets again on
            // the next call.
            opt->presetRestore = 0;
            t.origRotation = opt->presetRotation;
            if (wall) {
                int32_t& upper = startType == FISHEYE_START_WALL_CUT ? t.lens180Upper : t.panoUpper;
                int32_t& lower = startType == FISHEYE_START_WALL_CUT ? t.lens180Lower : t.panoLower;
                // The option counts 1/128 degree, so 128 brings it to 1/16384. A value of -3072 is
                // 24 degrees and gives the same 79 and 31 as the defaults.
                upper = kFineWallNeutral - opt->presetPanorama * 128;
                lower = kFineWallNeutral + opt->presetPanorama * 128;
            } else {
                t.panoShift = opt->presetPanorama;
                t.panoAppliedShift = 0;
            }
            // Presets come after the layout and AllParamInit, because ApplyPreset reads the window
            // sizes and overwrites views in the region table.
            for (int i = 0; i < 9; ++i)
                if ((result = ApplyPreset(p, i, opt)) != 0) return failed(result);
        }
        if ((result = Set_Default_Para(p)) < 0) return failed(result);
        OutputGeometry(p, W, H, asked);
        p->paramsReady = p->paramsChanged = 1;
    }
    // The layout may use less than the fitted size, so the caller is told the total that was
    // really laid out.
    if (p->scaledOutput == 1) {
        opt->suggestWidth = format->totalWidth;
        opt->suggestHeight = format->totalHeight;
    }
    return 0;
}

// Copies the handle's options out and works out the output size that would suit the current
// circle, leaving the handle as it was. For start types with PTZ, ptzChannelIndex is an input and
// must be set by the caller.
int Fisheye_GetParam(void* handle, FISHEYE_OptParam* opt)
{
    if (handle == nullptr || opt == nullptr) return FISHEYE_ERR_NULL;
    ParaInstance* p = Valid(handle);
    if (p == nullptr) return FISHEYE_ERR_PARAM;
    const int startType = p->createParam->startType;
    const FISHEYE_OptParam* own = p->optParam;
    if (startType != FISHEYE_START_PTZ_ONLY) {
        opt->reserved1 = own->reserved1;
        opt->reserved2 = own->reserved2;
        opt->reserved3 = own->reserved3;
        // This is the handle's own format, not a copy: it stays owned by the handle and changes
        // with later calls to Fisheye_SetParam.
        opt->outputFormat = own->outputFormat;
        opt->calibrateMode = own->calibrateMode;
        opt->mountMode = own->mountMode;
        // The fields above are filled in even when this refuses.
        if (!p->paramsReady || own->mountMode == 0 || own->calibrateMode == 0) return FISHEYE_ERR_NOT_APPLICABLE;
        int32_t rw, rh;
        if (p->scaledOutput == 0) {
            const FISHEYE_Size size = own->outputFormat->size;
            if (size.width < 1) return FISHEYE_ERR_PARAM;
            rw = 65535;
            // Only the proportions matter, so the width is set to 65535 and the height follows:
            // 1920 x 1080 gives 36863.
            rh = static_cast<int32_t>(int64_t(size.height) * 65535 / size.width);
        } else {
            rw = p->scaledWidth;
            rh = p->scaledHeight;
        }
        if (rw < 1) return FISHEYE_ERR_PARAM;
        int32_t W = (3 * p->radius) & ~7, H = static_cast<int32_t>(int64_t(W) * rh / rw) & ~7;
        if (!FitInto(&W, &H, int64_t(p->srcWidth) * p->srcHeight * 3 / 2)) return FISHEYE_ERR_PARAM;
        // GetSubModeInfo writes windows and totals into the format it is given. A scratch format
        // with its own window array keeps the handle's current layout, which dewarping still uses,
        // untouched.
        FISHEYE_OptParam scratch = *own;
        FISHEYE_WinInfo windows[9] = {};
        FISHEYE_OutputFormat format = *own->outputFormat;
        format.size = {W, H};
        format.windows = windows;
        scratch.outputFormat = &format;
        const int result = GetSubModeInfo(&scratch);
        if (result != 0) return result;
        opt->suggestWidth = format.totalWidth;
        opt->suggestHeight = format.totalHeight;
    }
    if (startType == FISHEYE_START_DEWARP_PTZ || startType == FISHEYE_START_PTZ_ONLY) {
        if (!InRange(opt->ptzChannelIndex, 0, PtzChannels(p) - 1)) return FISHEYE_ERR_INDEX;
        opt->ptzLinkParam = own->ptzLinkParam ? own->ptzLinkParam + opt->ptzChannelIndex : nullptr;
    }
    return 0;
}

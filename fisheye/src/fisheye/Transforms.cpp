// Points, straight segments and object-track boxes from a dewarped region
// to the fisheye picture: from a self-contained description of circle,
// layout and window, or through a handle's current map.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Cal_IVS/TrackAnalyser.h"
#include "Cal_IVS/TrackFrame.h"
#include "Write_IVS/TrackWriter.h"
#include "alg_fisheye/CurveInterpolation.h"
#include "fisheye.h"
#include "fisheye/ShowMode.h"
#include "fisheye_general/MapGenerators.h"
#include "fisheye_public/LayoutCatalogue.h"
#include "fisheye_public/PointMapping.h"

using namespace fisheye;

namespace {

// The window a description names, with its lens: what the point and curve
// transforms share.
struct DescribedWindow {
    // The circle is in source pixels, ww x wh is the window's size in output pixels.
    int32_t r, cx, cy, ww, wh;
    // Horizontal, then vertical field, in 1/1024 degree.
    int32_t fov[2];
    int16_t axisX[3], axisY[3];
    SphereCoordinate view;
};

// Rebuilds the layout from the description alone, finds the named window in it and derives the
// view direction and axes, without a handle. Its checks also cover the callers' later divisions by
// the source size.
int Describe(const FishRectify_Info_tag* info, bool curve, DescribedWindow* d)
{
    if (info == nullptr) return FISHEYE_ERR_NULL;
    // Renumbers the mount for GetDirectionVector; -1 marks a mount that does not exist.
    const int mountKind = info->mountMode == 1 ? 1 : info->mountMode == 2 ? 0 : info->mountMode == 3 ? 2 : -1;
    if (mountKind < 0) return FISHEYE_ERR_NOT_APPLICABLE;
    d->r = static_cast<int32_t>(int64_t(info->radius) * info->srcHeight / FISHEYE_NORMALISED_SIDE);
    d->cx = static_cast<int32_t>(int64_t(info->circleX) * info->srcWidth / FISHEYE_NORMALISED_SIDE);
    d->cy = static_cast<int32_t>(int64_t(info->circleY) * info->srcHeight / FISHEYE_NORMALISED_SIDE);
    // The layout is written into this local array, so nothing of it outlives the call except what
    // is copied into d.
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    format.size = {info->outWidth, info->outHeight};
    // Only curves give the floating window a size, a square with a third of the output height as
    // its side.
    if (curve && (info->calibrateMode == 15 || info->calibrateMode == 16 || info->calibrateMode == 18))
        format.floatSize = {info->outHeight / 3, info->outHeight / 3};
    format.windows = windows;
    FISHEYE_OptParam opt{};
    opt.mountMode = info->mountMode;
    opt.calibrateMode = info->calibrateMode;
    opt.outputFormat = &format;
    const int result = GetSubModeInfo(&opt);
    if (result != 0) return result;
    // The index is checked against the layout's count and against the nine entries of the local
    // array.
    if (info->winIndex < 0 || info->winIndex >= format.windowCount || info->winIndex > 8) return FISHEYE_ERR_PARAM;
    const FISHEYE_WinInfo& win = windows[info->winIndex];
    // The projection needs one view direction and a field, which is what a region window has.
    if (win.kind != FISHEYE_WIN_REGION) return FISHEYE_ERR_NOT_APPLICABLE;
    d->ww = win.width;
    d->wh = win.height;
    // Empty windows, sources and circles are refused here, before anything divides by them.
    if (d->ww < 1 || d->wh < 1 || info->srcWidth < 1 || info->srcHeight < 1 || d->r < 1) return FISHEYE_ERR_PARAM;
    // The view position refers to the first original-picture window of the layout, or to the
    // circle's bounding square if there is none.
    int32_t ow = 2 * d->r, oh = 2 * d->r;
    for (int i = 0; i < format.windowCount; ++i)
        if (windows[i].kind == FISHEYE_WIN_ORIGINAL) {
            ow = windows[i].width;
            oh = windows[i].height;
            break;
        }
    if (ow < 1 || oh < 1) return FISHEYE_ERR_PARAM;
    // Measured from the middle of the reference and scaled by its height on both axes, since the
    // diameter spans that height. With a 1280 x 960 window and r = 600, a point three quarters
    // across gives 320 * 1200 / 960 + 600 = 1000.
    const int32_t qx = (info->viewX * ow / FISHEYE_NORMALISED_SIDE - ow / 2) * 2 * d->r / oh + d->r;
    const int32_t qy = (info->viewY * oh / FISHEYE_NORMALISED_SIDE - oh / 2) * 2 * d->r / oh + d->r;
    d->view = ToSphereCoordinate(qx, qy, nullptr, d->r);
    if (d->view.pan > kSphereTurn) d->view.pan -= kSphereTurn;
    if (d->view.pan < 0) d->view.pan += kSphereTurn;
    GetDirectionVector(mountKind, &d->view, d->axisX, d->axisY, 1);
    // From 1/128 degree to the sphere's 1/1024.
    d->fov[0] = info->hField * 8;
    d->fov[1] = info->vField * 8;
    return 0;
}

int Project(DescribedWindow& d, FISHEYE_Point2D* in, FISHEYE_Point2D* out, int count)
{
    // The rectangle starts at (0, 0), so the input points are pixels relative to the window, not
    // to the whole output picture.
    MapRect rect{0, 0, static_cast<int16_t>(d.ww), static_cast<int16_t>(d.wh)};
    const FISHEYE_Point2D centre{static_cast<int16_t>(d.cx), static_cast<int16_t>(d.cy)};
    return CalcFisheyePoint(d.fov, d.axisX, d.axisY, d.r, centre, d.view, &rect, in, out, count);
}

// The map entry of a pixel of a window, or null outside the window's part
// of the map.
const FISHEYE_Point2D* WindowEntry(const ParaInstance* p, const FISHEYE_WinInfo& w, int32_t column, int32_t row)
{
    // Tested against the window before the map: a column past the window's edge could still be a
    // valid map entry, but one that belongs to a neighbouring window.
    if (column < 0 || row < 0 || column >= w.width || row >= w.height) return nullptr;
    const int64_t x = int64_t(w.x) + column, y = int64_t(w.y) + row;
    if (x >= p->map.width || y >= p->map.height || p->map.points == nullptr) return nullptr;
    return p->map.points + y * p->map.width + x;
}

// Extent of a box side in the source, from two corners on the far side (a, b) and two on the near
// side (c, d). The absolute value matters because the view may be turned, so that right in the
// window is left in the source. With 900, 880 against 500, 520 and a scale of 0.125 it gives 400 *
// 0.125 = 50.
int32_t Spread(int16_t a, int16_t b, int16_t c, int16_t d, float scale)
{
    return static_cast<int32_t>(std::abs(std::max(a, b) - std::min(c, d)) * scale);
}

}  // namespace

// Maps one point, given in normalised window coordinates, to normalised source coordinates by
// computing the projection directly. The handle variant below reads the finished map instead and
// so depends on the handle's current state.
int Fisheye_TrancForm_Coordinate(FishRectify_Info_tag* info, FISHEYE_Point2D point, FISHEYE_Point2D* out)
{
    DescribedWindow d;
    const int result = Describe(info, false, &d);
    if (result != 0) return result;
    if (out == nullptr) return FISHEYE_ERR_NULL;
    FISHEYE_Point2D pixel{static_cast<int16_t>(point.x * d.ww / FISHEYE_NORMALISED_SIDE), static_cast<int16_t>(point.y * d.wh / FISHEYE_NORMALISED_SIDE)};
    // A coordinate equal to the normalised side lands one pixel past the window and is refused.
    if (pixel.x < 0 || pixel.x >= d.ww || pixel.y < 0 || pixel.y >= d.wh) return FISHEYE_ERR_PARAM;
    FISHEYE_Point2D source;
    if (Project(d, &pixel, &source, 1) != 0) {
        *out = {0, 0};
        return FISHEYE_ERR_PARAM;
    }
    *out = {static_cast<int16_t>(source.x * FISHEYE_NORMALISED_SIDE / info->srcWidth), static_cast<int16_t>(source.y * FISHEYE_NORMALISED_SIDE / info->srcHeight)};
    return 0;
}

// Looks the point up in the handle's current map, so the answer follows the view that was last
// computed into it. Windows of other kinds than regions are accepted too.
int Fisheye_TrancForm_Coordinate_EX(void* handle, FISHEYE_Point2D point, FISHEYE_Point2D* out, int winIndex, double)
{
    if (handle == nullptr || out == nullptr) return FISHEYE_ERR_NULL;
    ParaInstance* p = Valid(handle);
    if (p == nullptr) return FISHEYE_ERR_PARAM;
    const FISHEYE_OutputFormat* format = p->optParam->outputFormat;
    if (winIndex < 0 || winIndex >= format->windowCount || winIndex > 8 || p->srcWidth < 1 || p->srcHeight < 1)
        return FISHEYE_ERR_PARAM;
    const FISHEYE_WinInfo& w = format->windows[winIndex];
    const int32_t dx = w.width * point.x / FISHEYE_NORMALISED_SIDE, dy = w.height * point.y / FISHEYE_NORMALISED_SIDE;
    const FISHEYE_Point2D* e = nullptr;
    // The floating picture is the last window of such a layout and has a map of its own. That map
    // starts at the window's corner, so the window's position is not added as it is for the main
    // map.
    if (winIndex == format->windowCount - 1 && HasSecondPicture(p->showMode)) {
        if (dx >= 0 && dy >= 0 && dx < p->floatMap.width && dy < p->floatMap.height)
            e = p->floatMap.points + int64_t(dy) * p->floatMap.width + dx;
    } else {
        // Positions in the main map are those of the whole output picture; the bounds are tested
        // before the pointer is formed.
        const int64_t column = int64_t(dx) + w.x, row = int64_t(dy) + w.y;
        if (column >= 0 && row >= 0 && column < p->map.width && row < p->map.height)
            e = p->map.points + row * p->map.width + column;
    }
    // A point outside the map leaves the caller's output unchanged.
    if (e == nullptr) return FISHEYE_ERR_PARAM;
    *out = {static_cast<int16_t>(e->x * (1024.0f / p->srcWidth)), static_cast<int16_t>(e->y * (1024.0f / p->srcHeight))};
    return 0;
}

// A straight segment in a dewarped window is a curved line in the fisheye picture. Control points
// spaced evenly along the segment are projected one by one and a curve is laid through the
// results. The caller's count gives the number of points wanted, and the output array must have
// room for that many.
int Fisheye_TrancForm_Curve(FishRectify_Info_tag* info, FISHEYE_Point2D from, FISHEYE_Point2D to, int* count,
                            FISHEYE_Point2D* out)
{
    DescribedWindow d;
    int result = Describe(info, true, &d);
    if (result != 0) return result;
    if (count == nullptr || out == nullptr) return FISHEYE_ERR_NULL;
    const int asked = *count;
    if (asked < 5) return FISHEYE_ERR_NOT_APPLICABLE;
    // The spline keeps 1024 samples: longer curves are refused.
    if (asked > kCurveSamples) return FISHEYE_ERR_PARAM;
    // Makes the count odd and picks n control points so that K = 2n - 1, one curve point between
    // each pair of neighbours. For 10 points K is 9, L is 3 inner points and n is 5; at the limit
    // of kCurveSamples n is still well inside the arrays.
    const int K = asked % 2 == 0 ? asked - 1 : asked, L = (K - 2) >> 1, n = L + 2;
    const double X0 = from.x * d.ww / double(FISHEYE_NORMALISED_SIDE), Y0 = from.y * d.wh / double(FISHEYE_NORMALISED_SIDE);
    const double X1 = to.x * d.ww / double(FISHEYE_NORMALISED_SIDE), Y1 = to.y * d.wh / double(FISHEYE_NORMALISED_SIDE);
    FISHEYE_Point2D control[kCurveSamples], fish[kCurveSamples];
    control[0] = {static_cast<int16_t>(X0), static_cast<int16_t>(Y0)};
    control[n - 1] = {static_cast<int16_t>(X1), static_cast<int16_t>(Y1)};
    // The L inner points divide the segment into L + 1 equal steps, and the two ends are already
    // set above.
    for (int i = 1; i < n - 1; ++i)
        control[i] = {static_cast<int16_t>(std::trunc(X0) + i * (X1 - X0) / (L + 1)),
                      static_cast<int16_t>(std::trunc(Y0) + i * (Y1 - Y0) / (L + 1))};
    // A single failure code covers the whole set of control points, and nothing has been written
    // to the caller's array yet.
    if ((result = Project(d, control, fish, n)) != 0) return result;
    double xs[kCurveSamples], ys[kCurveSamples], cx[kCurveSamples], cy[kCurveSamples];
    for (int i = 0; i < n; ++i) {
        xs[i] = fish[i].x;
        ys[i] = fish[i].y;
    }
    const int m = get_interpolation_fish_curve(xs, ys, n, 2, cx, cy);
    if (m < 0) return FISHEYE_ERR_PARAM;
    // Curve points are in source pixels and go back to normalised coordinates, each axis by its
    // own side.
    const float fx = float(FISHEYE_NORMALISED_SIDE) / info->srcWidth, fy = float(FISHEYE_NORMALISED_SIDE) / info->srcHeight;
    for (int i = 0; i < m; ++i)
        out[i] = {static_cast<int16_t>(std::trunc(cx[i] * double(fx))), static_cast<int16_t>(std::trunc(cy[i] * double(fy)))};
    // An even count was computed with one point fewer, so the last point is repeated to fill the
    // caller's final slot.
    if (asked % 2 == 0) out[asked - 1] = out[m - 1];
    return 0;
}

// Reads the objects of a track frame, moves their positions and boxes from the dewarped window to
// the source picture through the current map, and writes them back into the same frame buffer.
int Fisheye_TrancForm_TrackFrame(void* handle, unsigned char* frame, int length)
{
    if (handle == nullptr || frame == nullptr) return FISHEYE_ERR_NULL;
    ParaInstance* p = Valid(handle);
    if (p == nullptr) return FISHEYE_ERR_PARAM;
    // Modes 22 and 36 are the single-region layouts of the ceiling and floor mounts, so window 0
    // is the one the boxes refer to.
    if (p->showMode != 22 && p->showMode != 36) return FISHEYE_ERR_NOT_APPLICABLE;
    if (p->ivsCalMem == nullptr || p->ivsWriteMem == nullptr) return FISHEYE_ERR_NOT_APPLICABLE;
    CalIvsResult objects{};
    if (Cal_IVS_process(p->ivsCalMem, length, reinterpret_cast<char*>(frame), &objects) < 0) return FISHEYE_ERR_GENERAL;
    // A frame without objects is a success and stays as it was.
    if (objects.count == 0) return 0;
    // The four track buffers are filled by object index, so the count must be bounded before the
    // loop.
    if (objects.count > kTrackSlots) return FISHEYE_ERR_PARAM;
    const FISHEYE_WinInfo& w = LayoutWindow(p, 0);
    // Object coordinates divide each window side into 1024 parts; A and B turn them into window
    // pixels.
    const float A = w.width / 1024.0f, B = w.height / 1024.0f;
    if (p->srcWidth < 1 || p->srcHeight < 1) return FISHEYE_ERR_PARAM;
    // Source positions are written in 128ths of a side: x = 960 in a 1920 wide source becomes 64.
    const float sx = 128.0f / p->srcWidth, sy = 128.0f / p->srcHeight;
    int32_t* X = p->trackBuffers[0];
    int32_t* Y = p->trackBuffers[1];
    int32_t* W = p->trackBuffers[2];
    int32_t* H = p->trackBuffers[3];
    for (int i = 0; i < objects.count; ++i) {
        const FISHEYE_Point2D* e = WindowEntry(p, w, static_cast<int32_t>(objects.xs[i][0] * A),
                                               static_cast<int32_t>(objects.ys[i][0] * B));
        const qxivs_rect_tag& b = objects.boxes[i];
        // Bottom and right are exclusive, so one is taken off to stay on the box's last row and
        // column. Without it a box ending at 1024 would map to the window's width, outside it, and
        // be refused.
        const int32_t top = static_cast<int32_t>(b.top * B), bottom = static_cast<int32_t>((b.bottom - 1) * B);
        const int32_t left = static_cast<int32_t>(b.left * A), right = static_cast<int32_t>((b.right - 1) * A);
        const FISHEYE_Point2D* TL = WindowEntry(p, w, left, top);
        const FISHEYE_Point2D* TR = WindowEntry(p, w, right, top);
        const FISHEYE_Point2D* BR = WindowEntry(p, w, right, bottom);
        const FISHEYE_Point2D* BL = WindowEntry(p, w, left, bottom);
        // One object off the map refuses the whole frame. The writer has not run yet at this
        // point, so no half-converted set of objects gets into the buffer.
        if (!e || !TL || !TR || !BR || !BL) return FISHEYE_ERR_PARAM;
        X[i] = static_cast<int32_t>(e->x * sx);
        Y[i] = static_cast<int32_t>(e->y * sy);
        W[i] = std::min(Spread(TR->x, BR->x, BL->x, TL->x, sx), 1023 - X[i]);
        H[i] = std::min(Spread(BR->y, BL->y, TR->y, TL->y, sy), 1023 - Y[i]);
    }
    // Types, ids and extension data pass through from the reader's result; only the positions and
    // sizes are new.
    WriteIvsParam write{objects.types, objects.extLengths, objects.extPointers, objects.count, objects.ids, X, Y, W, H,
                        length, frame};
    WriteIvsResult written{};
    return Write_IVS_process(p->ivsWriteMem, &write, &written) < 0 ? FISHEYE_ERR_GENERAL : 0;
}

// The same mapping for a single box of left, top, right and bottom, without reading or writing a
// frame. The result is 0 in every case, and on refused input the output box is left untouched.
int Fisheye_TrancForm_TrackFrame_test(void* handle, void* boxIn, void* boxOut)
{
    ParaInstance* p = Valid(handle);
    if (p == nullptr || boxIn == nullptr || boxOut == nullptr) return 0;
    auto* in = static_cast<int16_t*>(boxIn);
    auto* out = static_cast<int16_t*>(boxOut);
    // Changes the caller's box in place. The far edges are limited to 1023 because 1024 would map
    // to the window's width, where there is no map entry.
    in[2] = std::min<int16_t>(in[2], 1023);
    in[3] = std::min<int16_t>(in[3], 1023);
    const FISHEYE_WinInfo& w = LayoutWindow(p, 0);
    const float A = w.width / 1024.0f, B = w.height / 1024.0f;
    const int32_t left = static_cast<int32_t>(in[0] * A), top = static_cast<int32_t>(in[1] * B);
    const int32_t right = static_cast<int32_t>(in[2] * A), bottom = static_cast<int32_t>(in[3] * B);
    // The centre is the midpoint in the window, looked up in the map by itself: the mapping is not
    // linear, so it is not the midpoint of the mapped corners.
    const FISHEYE_Point2D* c = WindowEntry(p, w, (left + right) / 2, (top + bottom) / 2);
    const FISHEYE_Point2D* TL = WindowEntry(p, w, left, top);
    const FISHEYE_Point2D* TR = WindowEntry(p, w, right, top);
    const FISHEYE_Point2D* BR = WindowEntry(p, w, right, bottom);
    const FISHEYE_Point2D* BL = WindowEntry(p, w, left, bottom);
    if (!c || !TL || !TR || !BR || !BL || p->srcWidth < 1 || p->srcHeight < 1) return 0;
    const float sx = 128.0f / p->srcWidth, sy = 128.0f / p->srcHeight;
    out[0] = static_cast<int16_t>(c->x * sx);
    out[1] = static_cast<int16_t>(c->y * sy);
    out[2] = static_cast<int16_t>(out[0] + Spread(TR->x, BR->x, BL->x, TL->x, sx));
    out[3] = static_cast<int16_t>(out[1] + Spread(BR->y, BL->y, TR->y, TL->y, sy));
    return 0;
}

int Fisheye_TrancForm_TrackFrame_test2(void* handle, int windowIndex, FISHEYE_Point2D point, FISHEYE_Point2D* out)
{
    ParaInstance* p = Valid(handle);
    // An invalid handle and a missing output share one code here, unlike in the functions above
    // that report a null pointer separately.
    if (p == nullptr || out == nullptr) return FISHEYE_ERR_PARAM;
    return SinglePointToFisheye(p, windowIndex, point, out);
}

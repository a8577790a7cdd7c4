// Point, curve and track transforms from a region view to the fisheye
// picture, checked against the analytic projection of the equidistant lens.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstring>
#include <vector>

#include "Cal_IVS/TrackAnalyser.h"
#include "DewarpGoldens.h"
#include "Write_IVS/TrackWriter.h"
#include "fisheye_public/LayoutCatalogue.h"

namespace {

using namespace fisheyegolden;

// The lens circle fills the picture's height, 2 x 480 = 960, and leaves 160 columns free on either
// side. Rendered scenes, descriptions and expected positions all use these numbers, so they have
// to change together.
constexpr int kLensW = 1280, kLensH = 960, kR = 480, kCx = 640, kCy = 480;

// A direction's pixel in the fisheye picture.
void ToFisheye(const Direction& d, double* x, double* y)
{
    // The division by the length lets callers pass directions that are not unit vectors; a zero
    // vector has no angle and must not be passed. The z axis is the lens axis.
    const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), theta = std::acos(d.z / n);
    // In the equidistant lens the distance from the centre grows linearly with the angle: 90
    // degrees lie on the rim at 480 pixels, 45 degrees at 240.
    const double rho = theta / (M_PI / 2) * kR, phi = std::atan2(d.y, d.x);
    *x = kCx + rho * std::cos(phi);
    *y = kCy + rho * std::sin(phi);
}

// The centre of the whole pixel that a normalised position was truncated
// from (a side below the unit: each pixel has its own position).
double PixelCentre(int16_t normalised, int side, int unit) { return std::ceil(normalised * double(side) / unit - 1e-9) + 0.5; }

// Within 3 degrees of the lens axis the library's arc-cosine table (1/1024
// steps of the cosine) is coarser than a pixel: those points are left out.
bool NearAxis(double x, double y) { return std::hypot(x - kCx, y - kCy) < 3.0 / 90 * kR; }

// Describes a region view without a handle. The caller picks mount, layout and window, while lens,
// output size and view direction stay fixed.
FishRectify_Info_tag Info(int mount, int calibrate, int window)
{
    FishRectify_Info_tag info{};
    // 4096 of 8192 is one half: the circle's centre is the picture's centre, and the radius is
    // half the height, matching the constants above.
    info.radius = info.circleX = info.circleY = 4096;
    info.srcWidth = kLensW;
    info.srcHeight = kLensH;
    info.outWidth = 1280;
    info.outHeight = 720;
    info.winIndex = window;
    info.mountMode = mount;
    info.calibrateMode = calibrate;
    info.viewX = 6000;
    info.viewY = 3000;
    // Fields of view are in 128ths of a degree, here 60 degrees both ways.
    info.hField = info.vField = 60 * 128;
    return info;
}

// The window's analytic camera for a description.
std::function<Direction(double, double)> DescribedCamera(const FishRectify_Info_tag& info, int* ww, int* wh)
{
    // The library's catalogue supplies the window sizes alone; the viewing direction is worked out
    // here, independently of the transform under test.
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    format.size = {info.outWidth, info.outHeight};
    format.windows = windows;
    FISHEYE_OptParam opt{};
    opt.mountMode = info.mountMode;
    opt.calibrateMode = info.calibrateMode;
    opt.outputFormat = &format;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(fisheye::GetSubModeInfo(&opt), 0);
    *ww = windows[info.winIndex].width;
    *wh = windows[info.winIndex].height;
    // Sizes used when the layout has no original window: the square around the lens circle.
    int ow = 2 * kR, oh = 2 * kR;
    for (int i = 0; i < format.windowCount; ++i)
        if (windows[i].kind == 2) ow = windows[i].width, oh = windows[i].height;
    // The view position is relative to the original window. It is taken from that window's centre
    // and scaled to source pixels. With the default square of 960, 6000 and 3000 give about 223
    // and -129.
    const double qx = (info.viewX * ow / 8192 - ow / 2) * 2 * kR / oh, qy = (info.viewY * oh / 8192 - oh / 2) * 2 * kR / oh;
    // The inverse of ToFisheye: the distance from the centre as a share of the radius is the share
    // of 90 degrees. The example above lies about 258 pixels out, a tilt near 48 degrees.
    const double tilt = std::hypot(qx, qy) / kR * M_PI / 2, pan = std::atan2(qy, qx);
    return RegionCamera(static_cast<Mount>(info.mountMode), tilt, pan, info.hField / 128.0 * kDegree,
                        info.vField / 128.0 * kDegree, *ww, *wh);
}

TEST(FisheyeTransform, CoordinateLandsOnTheAnalyticProjection)
{
    for (int mount : {FISHEYE_MOUNT_CEIL, FISHEYE_MOUNT_FLOOR}) {
        // Mode 9 is one original and two regions, so window 1 is the first region.
        FishRectify_Info_tag info = Info(mount, 9, 1);
        int ww, wh;
        const auto camera = DescribedCamera(info, &ww, &wh);
        for (int16_t nx : {0, 2048, 4096, 6000, 8191})
            for (int16_t ny : {0, 4096, 8000}) {
                FISHEYE_Point2D out;
                ASSERT_EQ(Fisheye_TrancForm_Coordinate(&info, {nx, ny}, &out), 0);
                double x, y;
                // The integer division drops the fraction and hands the camera a whole window
                // pixel. In a window 616 wide, 6000 falls on column 451, not 451.17.
                ToFisheye(camera(nx * ww / 8192, ny * wh / 8192), &x, &y);
                // The limit is 3 / 90 x 480 = 16 pixels around the circle's centre.
                if (NearAxis(x, y)) continue;
                // The transform truncates to whole pixels: the centre of the
                // pixel it names lies within one pixel of the analytic point.
                EXPECT_NEAR(PixelCentre(out.x, kLensW, 8192), x, 1.0) << mount << " " << nx << "," << ny;
                EXPECT_NEAR(PixelCentre(out.y, kLensH, 8192), y, 1.0) << mount << " " << nx << "," << ny;
            }
    }
    FishRectify_Info_tag info = Info(FISHEYE_MOUNT_CEIL, 9, 0);
    FISHEYE_Point2D out;
    EXPECT_EQ(Fisheye_TrancForm_Coordinate(&info, {10, 10}, &out), -6);  // the original window
    // The layout has windows 0 to 2, so 5 is out of range and gets another code than the original
    // window.
    info.winIndex = 5;
    EXPECT_EQ(Fisheye_TrancForm_Coordinate(&info, {10, 10}, &out), -4);
    // The window index is still 5, yet the result changes from -4 to -6: a bad mount takes
    // precedence over a bad window.
    info.mountMode = 4;
    EXPECT_EQ(Fisheye_TrancForm_Coordinate(&info, {10, 10}, &out), -6);
    EXPECT_EQ(Fisheye_TrancForm_Coordinate(nullptr, {10, 10}, &out), -2);
}

TEST(FisheyeTransform, CoordinateThroughTheHandleMap)
{
    Picture source = RenderFisheye(kLensW, kLensH, kCx, kCy, kR, 1);
    Handle handle(kLensW, kLensH, 1);
    Options o(FISHEYE_MOUNT_CEIL, 9, 1280, 720, kLensW, kLensH);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    Dewarped d;
    // The lookups below answer from the handle's map, so a picture is dewarped first and its
    // result asserted.
    Dewarp(handle.h, source, 1280, 720, &d);
    ASSERT_EQ(d.result, 0);
    fisheye::ParaInstance* p = handle.instance();
    const FISHEYE_WinInfo& w = p->optParam->outputFormat->windows[2];
    // The camera comes from the view the handle holds, not from a description, so the expectation
    // follows the same pan, tilt and field as the map.
    const auto camera = CameraOf(p, FISHEYE_MOUNT_CEIL, 2, w);
    for (int16_t nx : {0, 3000, 4096, 8000})
        for (int16_t ny : {100, 4096, 7000}) {
            FISHEYE_Point2D out;
            ASSERT_EQ(Fisheye_TrancForm_Coordinate_EX(handle.h, {nx, ny}, &out, 2, 0), 0);
            double x, y;
            ToFisheye(camera(w.width * nx / 8192, w.height * ny / 8192), &x, &y);
            if (NearAxis(x, y)) continue;
            // Map positions are eighths of a pixel, truncated to the unit.
            EXPECT_NEAR(out.x * double(kLensW) / 8192, x, 1.0 + kLensW / 8192.0);
            // One pixel for the map plus one unit of the result, 960 / 8192 = 0.12 pixels here and
            // 0.16 across.
            EXPECT_NEAR(out.y * double(kLensH) / 8192, y, 1.0 + kLensH / 8192.0);
        }
    FISHEYE_Point2D out;
    // One past the last window, index 2.
    EXPECT_EQ(Fisheye_TrancForm_Coordinate_EX(handle.h, {0, 0}, &out, 3, 0), -4);
    // The window is valid here; the position lies outside the normalised range.
    EXPECT_EQ(Fisheye_TrancForm_Coordinate_EX(handle.h, {-9000, 0}, &out, 1, 0), -4);
}

TEST(FisheyeTransform, CurveFollowsTheAnalyticArc)
{
    FishRectify_Info_tag info = Info(FISHEYE_MOUNT_CEIL, 9, 1);
    int ww, wh;
    const auto camera = DescribedCamera(info, &ww, &wh);
    const FISHEYE_Point2D from{500, 1000}, to{7600, 7000};
    // The segment's analytic image, densely.
    std::vector<std::pair<double, double>> arc;
    // 2001 samples lie so close together that the distance to the nearest one can serve as the
    // distance to the arc. Positions stay fractional here, unlike in the single-point test.
    for (int i = 0; i <= 2000; ++i) {
        const double t = i / 2000.0;
        double x, y;
        ToFisheye(camera((from.x + t * (to.x - from.x)) * ww / 8192, (from.y + t * (to.y - from.y)) * wh / 8192), &x, &y);
        arc.emplace_back(x, y);
    }
    FISHEYE_Point2D out[64];
    int count = 4;
    // Four points are too few for a curve.
    EXPECT_EQ(Fisheye_TrancForm_Curve(&info, from, to, &count, out), -6);
    for (int asked : {6, 21, 40}) {
        count = asked;
        // An entry left at -1 turns into the picture's corner, far outside the lens circle, and so
        // fails the distance check.
        std::fill(std::begin(out), std::end(out), FISHEYE_Point2D{-1, -1});
        ASSERT_EQ(Fisheye_TrancForm_Curve(&info, from, to, &count, out), 0);
        EXPECT_EQ(count, asked);
        // The curve has an odd number of distinct points. An even request is filled by repeating
        // the last one: for 6, five points are computed and the sixth equals the fifth.
        const int m = asked % 2 ? asked : asked - 1;
        for (int i = 0; i < m; ++i) {
            const double x = PixelCentre(out[i].x, kLensW, 8192), y = PixelCentre(out[i].y, kLensH, 8192);
            if (NearAxis(x, y)) continue;
            double nearest = 1e9;
            for (const auto& a : arc) nearest = std::min(nearest, std::hypot(a.first - x, a.second - y));
            // The spline runs between mapped points of the segment.
            EXPECT_LT(nearest, 2.5) << asked << " point " << i;
        }
        if (asked % 2 == 0) {
            EXPECT_EQ(out[asked - 1].x, out[asked - 2].x);
            EXPECT_EQ(out[asked - 1].y, out[asked - 2].y);
        }
    }
    // The output array has 64 entries, so the refusal has to come before any point is written.
    count = 1025;
    EXPECT_EQ(Fisheye_TrancForm_Curve(&info, from, to, &count, out), -4);  // past the spline's room
}

// A track frame: header, then objects of (id, action, points, type, words,
// reserved, extension, points).
struct FrameBuilder {
    // The four header bytes; the third is the object count, which object() raises.
    std::vector<uint8_t> bytes{1, 0, 0, 0};
    // Appends one object. The extension's length is stored in words of four bytes, so it must be a
    // multiple of four, or the points would not start where a reader looks for them. The point
    // count is one byte, at most 255.
    void object(uint32_t id, uint8_t action, uint8_t type, std::vector<uint8_t> extension,
                std::vector<std::array<int16_t, 4>> points)
    {
        ++bytes[2];
        uint8_t head[12] = {};
        std::memcpy(head, &id, 4);
        head[4] = action;
        head[5] = static_cast<uint8_t>(points.size());
        head[6] = type;
        head[7] = static_cast<uint8_t>(extension.size() / 4);
        head[8] = 0xEE;  // reserved: cleared by the readers
        bytes.insert(bytes.end(), head, head + 12);
        bytes.insert(bytes.end(), extension.begin(), extension.end());
        for (const auto& p : points) {
            const auto* b = reinterpret_cast<const uint8_t*>(p.data());
            bytes.insert(bytes.end(), b, b + 8);
        }
    }
    // Copies the final eight bytes, which are a point just when the last object has at least one.
    // The copy avoids reading 16-bit values through a byte pointer that may not be aligned.
    std::array<int16_t, 4> lastPoint() const
    {
        std::array<int16_t, 4> p;
        std::memcpy(p.data(), bytes.data() + bytes.size() - 8, 8);
        return p;
    }
};

TEST(FisheyeTransform, TrackFrameBoxesToTheFisheyePicture)
{
    Picture source = RenderFisheye(kLensW, kLensH, kCx, kCy, kR, 1);
    // The fourth argument sets this handle apart from the plain one below, which gets -6 for the
    // same frame and layout.
    Handle handle(kLensW, kLensH, 1, 1);
    Options o(FISHEYE_MOUNT_CEIL, 25, 640, 480, kLensW, kLensH);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    Dewarped d;
    Dewarp(handle.h, source, 640, 480, &d);
    fisheye::ParaInstance* p = handle.instance();
    const FISHEYE_WinInfo& w = p->optParam->outputFormat->windows[0];
    FrameBuilder f;
    f.object(7, 1, 3, {'a', 'b', 'c', 'd'}, {{512, 300, 100, 80}});
    ASSERT_EQ(Fisheye_TrancForm_TrackFrame(handle.h, f.bytes.data(), int(f.bytes.size())), 0);
    const auto box = f.lastPoint();
    double x, y;
    // Track positions are in 1024ths of the window, not the 8192ths of the coordinate calls.
    ToFisheye(CameraOf(p, FISHEYE_MOUNT_CEIL, 0, w)(512 * w.width / 1024, 300 * w.height / 1024), &x, &y);
    EXPECT_NEAR(box[0], x * 1024 / kLensW, 2.0);
    EXPECT_NEAR(box[1], y * 1024 / kLensH, 2.0);
    EXPECT_GT(box[2], 0);
    // The extension starts at 4 header bytes + 12 object bytes = 16 and has to pass through
    // unchanged.
    EXPECT_EQ(std::memcmp(f.bytes.data() + 16, "abcd", 4), 0);
    EXPECT_EQ(f.bytes[12], 0);  // reserved bytes cleared

    // A box reaching x 900 with a width of 200 is cut to 123: entries
    // planted so that the centre maps to 900 and the right edge 200 further.
    for (int row = 0; row < w.height; ++row)
        for (int col = 0; col < w.width; ++col)
            p->map.points[size_t(w.y + row) * p->map.width + w.x + col] = {int16_t(col >= 381 ? 11000 : 9000), 4800};
    FrameBuilder cut;
    // The stored width is a half width. In a window 640 wide the centre 512 reads column 320 and
    // the right edge 612 column 382, past the planted step at 381. Entries are eighths of a pixel:
    // 9000 / 8 = 1125 of 1280 is 900 of 1024, and 11000 gives 1100.
    cut.object(7, 2, 3, {'a', 'b', 'c', 'd'}, {{512, 512, 100, 80}});
    ASSERT_EQ(Fisheye_TrancForm_TrackFrame(handle.h, cut.bytes.data(), int(cut.bytes.size())), 0);
    EXPECT_EQ(cut.lastPoint()[0], 900);
    // The largest position is 1023, so 1023 - 900 = 123 remain, halved to 61.
    EXPECT_EQ(cut.lastPoint()[2], 123 >> 1);
    // All planted entries share one row, so top and bottom coincide and the height is 0.
    EXPECT_EQ(cut.lastPoint()[3], 0);

    // Counts that run past the frame are refused, the frame untouched.
    FrameBuilder lying;
    lying.object(9, 1, 0, {}, {{100, 100, 10, 10}});
    // The header now claims a second object that has no bytes. The first one is valid, so the
    // comparison below also shows that it was not converted before the fault was found.
    lying.bytes[2] = 2;
    const auto before = lying.bytes;
    EXPECT_EQ(Fisheye_TrancForm_TrackFrame(handle.h, lying.bytes.data(), int(lying.bytes.size())), -1);
    EXPECT_EQ(lying.bytes, before);
    FrameBuilder shortFrame;
    shortFrame.object(9, 1, 0, {}, {{100, 100, 10, 10}});
    // One byte short: the last point is incomplete.
    EXPECT_EQ(Fisheye_TrancForm_TrackFrame(handle.h, shortFrame.bytes.data(), int(shortFrame.bytes.size()) - 1), -1);

    // Other layouts, handles without track memory and deleted handles.
    Options four(FISHEYE_MOUNT_CEIL, 21, 1280, 960, kLensW, kLensH);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &four.opt), 0);
    EXPECT_EQ(Fisheye_TrancForm_TrackFrame(handle.h, f.bytes.data(), int(f.bytes.size())), -6);
    Handle plain(kLensW, kLensH, 1);
    Options one(FISHEYE_MOUNT_CEIL, 25, 640, 480, kLensW, kLensH);
    ASSERT_EQ(Fisheye_SetParam(plain.h, &one.opt), 0);
    EXPECT_EQ(Fisheye_TrancForm_TrackFrame(plain.h, f.bytes.data(), int(f.bytes.size())), -6);
    ASSERT_EQ(Fisheye_DeleteHandle(plain.h), 0);
    // The deleted handle is recognised and refused with -4 rather than used, here and in the
    // coordinate call below.
    EXPECT_EQ(Fisheye_TrancForm_TrackFrame(plain.h, f.bytes.data(), int(f.bytes.size())), -4);
    FISHEYE_Point2D out;
    EXPECT_EQ(Fisheye_TrancForm_Coordinate_EX(plain.h, {0, 0}, &out, 0, 0), -4);
    // The wrapper must not still hold the deleted handle when it goes out of scope.
    plain.h = nullptr;
}

TEST(FisheyeTrackModules, AnalyserKeepsTrailsAndWriterStaysInTheFrame)
{
    // The analyser works in memory supplied by the caller, which has to outlive the calls because
    // the trails are kept in it.
    std::vector<uint8_t> mem(fisheye::Cal_IVS_cal_mem_size());
    ASSERT_GT(fisheye::Cal_IVS_init(mem.data()), 0);
    fisheye::CalIvsResult r{};
    FrameBuilder twelve;
    std::vector<std::array<int16_t, 4>> points;
    // Twelve points with x from 100 to 111, two more than a trail keeps: 100 and 101 drop out.
    for (int16_t i = 0; i < 12; ++i) points.push_back({int16_t(100 + i), 200, 5, 6});
    twelve.object(1, 1, 0, {}, points);
    twelve.object(2, 4, 0, {}, {{50, 50, 1, 1}});  // hidden: not reported
    ASSERT_EQ(fisheye::Cal_IVS_process(mem.data(), int(twelve.bytes.size()), reinterpret_cast<char*>(twelve.bytes.data()), &r), 1);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.pointCounts[0], 10);
    EXPECT_EQ(r.xs[0][0], 111);  // newest first
    EXPECT_EQ(r.xs[0][9], 102);
    // The box comes from the newest point, with the stored sizes as half sizes: 111 - 5 = 106 and
    // 200 + 6 = 206.
    EXPECT_EQ(r.boxes[0].left, 106);
    EXPECT_EQ(r.boxes[0].bottom, 206);
    ASSERT_EQ(fisheye::Cal_IVS_process(mem.data(), 0, reinterpret_cast<char*>(twelve.bytes.data()), &r), 1);
    EXPECT_EQ(r.count, 1);  // length 0 reports the kept state
    FrameBuilder gone;
    // Action 3 without points ends object 1, so the kept state becomes empty.
    gone.object(1, 3, 0, {}, {});
    ASSERT_EQ(fisheye::Cal_IVS_process(mem.data(), int(gone.bytes.size()), reinterpret_cast<char*>(gone.bytes.data()), &r), 1);
    EXPECT_EQ(r.count, 0);

    std::vector<uint8_t> wmem(fisheye::Write_IVS_cal_mem_size(nullptr));
    const fisheye::WriteIvsCreate create{0};
    ASSERT_EQ(fisheye::Write_IVS_init(wmem.data(), &create), 1);
    // Building: 4 + 12 + 16 bytes, one object with two boxes.
    std::vector<uint8_t> frame(32);
    fisheye::Write_IVS_Mem_t s{};
    // The builder writes straight into the frame buffer, which must stay in place while s is in
    // use.
    fisheye::wivs_set_ptr2(&s, frame.data(), int(frame.size()));
    EXPECT_EQ(fisheye::wivs_frame_size(&s), 0);
    ASSERT_TRUE(fisheye::wivs_create_obj2(&s, 5, 1));
    const fisheye::wivs_rect_t b{10, 20, 3, 4};
    // The result is the object's number of boxes after the call, and 0 when the box no longer
    // fits.
    EXPECT_EQ(fisheye::wivs_add_obj_rect(&s, &b), 1);
    EXPECT_EQ(fisheye::wivs_add_obj_rect(&s, &b), 2);
    EXPECT_EQ(fisheye::wivs_frame_size(&s), 32);
    EXPECT_EQ(fisheye::wivs_add_obj_rect(&s, &b), 0);  // no room left
    EXPECT_EQ(frame[2], 1);
    // Appending an absent object only while it fits.
    int32_t id = 8, x = 1, y = 2, width = 101, height = 7;
    uint8_t type = 1, words = 0;
    // Room for exactly one more object: 12 bytes of head and 8 for its box. Resizing may move the
    // buffer, so s is not used from here on, and the parameters below take the address afterwards.
    frame.resize(32 + 20);
    fisheye::WriteIvsParam param{&type, &words, nullptr, 1, &id, &x, &y, &width, &height, int32_t(frame.size()), frame.data()};
    fisheye::WriteIvsResult result{};
    EXPECT_EQ(fisheye::Write_IVS_process4(wmem.data(), &param, &result), 1);
    EXPECT_EQ(frame[2], 2);
    EXPECT_EQ(result.frameSize, 52u);
    int16_t last[4];
    // The new object starts at 32 and its box 12 bytes later.
    std::memcpy(last, frame.data() + 44, 8);
    EXPECT_EQ(last[2], 50);  // width 101 kept as half width 50
    // The parameters hold the address of id, so this assignment alone turns the next call into a
    // request for another object.
    id = 9;
    // The result is 1 even though nothing is appended; the object count is what tells the two
    // outcomes apart.
    EXPECT_EQ(fisheye::Write_IVS_process4(wmem.data(), &param, &result), 1);
    EXPECT_EQ(frame[2], 2);  // no room for a third object
}

}  // namespace

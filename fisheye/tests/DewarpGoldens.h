#pragma once
// Golden cameras of the windows of a built layout, and a handle and option
// record of the tests' usual kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "FisheyeHandle.h"
#include "FisheyeScene.h"
#include "fisheye.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheyegolden {

using namespace fisheyescene;

constexpr double kDegree = M_PI / 180;
constexpr double kSphereUnit = kDegree / 1024;  // sphere angles are 1/1024 degree

inline FISHEYE_CreatParam WithTypes(FISHEYE_CreatParam c, uint32_t funcType, int startType)
{
    c.funcType = funcType;
    c.startType = startType;
    c.ptzChannelNum = startType == 1 ? 1 : 0;
    return c;
}

struct Handle : OwnedHandle {
    Handle(int srcW, int srcH, int format, uint32_t funcType = 0, int startType = 0)
        : OwnedHandle(WithTypes(Creation(srcW, srcH, 1280, 1024, format), funcType, startType))
    {
        EXPECT_NE(h, nullptr) << "sized " << sized << ", created " << created;
    }
    fisheye::ParaInstance* instance() { return static_cast<fisheye::ParaInstance*>(h); }
};

struct Options : OptionRecord {
    Options(int mount, int calibrate, int W, int H, int srcW, int srcH) : OptionRecord(mount, calibrate, W, H)
    {
        format.floatSize = {W / 3, W / 3};
        opt.picRatioW = srcW;
        opt.picRatioH = srcH;
    }
};

// The original-circle window: the circle scaled into a centred square of
// the window's height (wider windows keep black bands either side).
inline std::function<Direction(double, double)> OriginalCamera(int width, int height)
{
    const int side = std::min(width, height), offset = (width - side) / 2;
    return [=](double c, double r) {
        const double dx = 2.0 * (c - offset) / side - 1, dy = 2.0 * r / side - 1;
        const double rho = std::sqrt(dx * dx + dy * dy);
        // Outside the circle the window shows the blackened first sample.
        return rho > 1 ? Direction{0, 0, 0} : FromAngles(rho * M_PI / 2, std::atan2(dy, dx));
    };
}

// The golden camera of window i of the layout the handle built.
inline std::function<Direction(double, double)> CameraOf(fisheye::ParaInstance* p, int mount, int i, const FISHEYE_WinInfo& w)
{
    const Mount m = static_cast<Mount>(mount);
    if (w.kind == 20) {
        const fisheye::RegionView& v = p->views[i];
        if (p->phoneRadius == p->radius)
            return RegionCamera(m, v.tilt * kSphereUnit, v.pan * kSphereUnit, v.hfov * kSphereUnit,
                                v.vfov * kSphereUnit, w.width, w.height);
        // The phone view stands on a sphere of twice the radius: its plane
        // lies twice as far out (the fields' tangents halve), and a ray at
        // angle t from the axis samples the picture where 2t lands.
        const double k = double(p->radius) / p->phoneRadius;
        auto narrower = [k](int32_t field) { return 2 * std::atan(std::tan(field * kSphereUnit / 2) * k); };
        auto camera = RegionCamera(m, v.tilt * kSphereUnit, v.pan * kSphereUnit, narrower(v.hfov), narrower(v.vfov),
                                   w.width, w.height);
        return [camera, k](double c, double r) {
            const Direction d = camera(c, r);
            const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), t = std::acos(d.z / n) / k;
            return t > M_PI / 2 ? Direction{0, 0, 0} : FromAngles(t, std::atan2(d.y, d.x));
        };
    }
    if (w.kind == 2) return OriginalCamera(w.width, w.height);
    const double fine = 1.0 / 16384;  // degrees per fine-angle unit
    if (mount == WALL) return WallPanorama(w.width, w.height, p->panoUpper * fine, p->panoLower * fine);
    if (p->showMode == 3 || p->showMode == 5) {  // two half rings, one above the other
        const double start = mount == FLOOR ? (i == 0 ? 90.0 : -90.0) : (i == 0 ? 0.0 : 180.0);
        return Panorama(m, w.width, w.height, start, 180.0);
    }
    return Panorama(m, w.width, w.height, mount == FLOOR ? 180.0 : 0.0, 360.0);
}

// A picture of the handle's layout and its floating second picture.
struct Dewarped {
    std::vector<uint8_t> out, second;
    FISHEYE_Img dst{}, dst2{};
    int result = -99;
};

inline void Dewarp(void* h, Picture& source, int W, int H, Dewarped* d)
{
    d->out.assign(size_t(W) * H * 3, 0x55);
    d->second.assign(size_t(W) * H * 3, 0x55);
    FISHEYE_Img src = SourceOf(source);
    d->dst = {};
    d->dst2 = {};
    d->dst.plane[0] = d->out.data();
    d->dst2.plane[0] = d->second.data();
    d->result = Fisheye_DeWarp(h, &src, &d->dst, &d->dst2);
}

// PSNR of window i of the last dewarp against its golden camera.
inline double WindowPsnr(fisheye::ParaInstance* p, int mount, int i, const Dewarped& d, bool floating = false)
{
    const FISHEYE_WinInfo& w = p->optParam->outputFormat->windows[i];
    const uint8_t* origin = floating ? d.second.data() : d.out.data() + size_t(w.y) * d.dst.pitch[0] + w.x;
    const int pitch = floating ? d.dst2.pitch[0] : d.dst.pitch[0];
    return WindowLumaPsnr(origin, pitch, w.width, w.height, CameraOf(p, mount, i, w));
}

}  // namespace fisheyegolden

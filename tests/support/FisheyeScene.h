#pragma once
// Synthetic fisheye pictures rendered analytically: a smooth scene painted on
// the sphere of view directions, seen through an equidistant lens (distance
// from the circle centre proportional to the angle from the optical axis,
// the rim at 90 degrees), and the golden image of a window computed from the
// same scene with that window's own camera.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace fisheyescene {

struct Direction {
    double x, y, z;  // z along the optical axis
};

// The scene: luma and two chroma values of a direction (slow variations, so
// that a correct dewarp stays close to the golden whatever its sampling).
struct Colour {
    double y, u, v;
};
inline Colour Scene(const Direction& d)
{
    return {128 + 70 * std::sin(2.2 * d.x + 0.4) * std::cos(1.7 * d.y) + 30 * d.z,
            128 + 50 * std::sin(1.3 * d.y - 0.8 * d.x), 128 + 45 * std::cos(1.9 * d.x + 0.6 * d.z)};
}

inline uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v)))); }

inline Direction FromAngles(double tiltRad, double panRad)
{
    return {std::sin(tiltRad) * std::cos(panRad), std::sin(tiltRad) * std::sin(panRad), std::cos(tiltRad)};
}

// Planar 4:2:0 picture (yuvFormat 1) or luma plus interleaved pairs (2).
struct Picture {
    int width = 0, height = 0, format = 1;
    std::vector<uint8_t> y, c1, c2;  // c2 unused for format 2
    Picture(int w, int h, int fmt) : width(w), height(h), format(fmt)
    {
        y.assign(size_t(w) * h, 0);
        c1.assign(fmt == 2 ? size_t(w) * ((h + 1) / 2) : size_t(w / 2) * ((h + 1) / 2), 128);
        c2.assign(fmt == 2 ? 0 : c1.size(), 128);
    }
    int ChromaWidth() const { return format == 2 ? width : width / 2; }
    int ChromaHeight() const { return (height + 1) / 2; }
};

// The fisheye picture of the scene: circle centre (cx, cy), radius r pixels;
// outside the circle black.
inline Picture RenderFisheye(int w, int h, double cx, double cy, double r, int format)
{
    Picture p(w, h, format);
    auto colourAt = [&](double x, double y, bool* inside) {
        const double dx = x - cx, dy = y - cy, rho = std::sqrt(dx * dx + dy * dy);
        const double theta = rho / r * M_PI / 2;
        *inside = theta <= M_PI / 2;
        return Scene(FromAngles(theta, std::atan2(dy, dx)));
    };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            bool inside;
            const Colour c = colourAt(i, j, &inside);
            p.y[size_t(j) * w + i] = inside ? Byte(c.y) : 16;
        }
    for (int j = 0; j < p.ChromaHeight(); ++j)
        for (int i = 0; i < w / 2; ++i) {
            bool inside;
            const Colour c = colourAt(2 * i, 2 * j, &inside);
            const uint8_t u = inside ? Byte(c.u) : 128, v = inside ? Byte(c.v) : 128;
            if (format == 2) {
                p.c1[size_t(j) * w + 2 * i] = u;
                p.c1[size_t(j) * w + 2 * i + 1] = v;
            } else {
                p.c1[size_t(j) * (w / 2) + i] = u;
                p.c2[size_t(j) * (w / 2) + i] = v;
            }
        }
    return p;
}

enum Mount { CEILING = 1, WALL = 2, FLOOR = 3 };

// A perspective camera looking at (tilt, pan) with the given fields, its
// image axes as the mount sets them: level horizontal axis and a vertical
// axis down the view (ceiling), up the view (floor), or the picture's
// vertical (wall, horizontal axis unnormalised as the library forms it).
// Answers the view direction of window pixel (c, r) of w x h.
inline std::function<Direction(double, double)> RegionCamera(Mount mount, double tilt, double pan, double hfov,
                                                             double vfov, int w, int h)
{
    const Direction d = FromAngles(tilt, pan);
    Direction ax{std::sin(pan), -std::cos(pan), 0};
    Direction ay{std::cos(pan) * std::cos(tilt), std::sin(pan) * std::cos(tilt), -std::sin(tilt)};
    if (mount == FLOOR) {
        ax = {-ax.x, -ax.y, 0};
        ay = {-ay.x, -ay.y, -ay.z};
    } else if (mount == WALL) {
        ay = {0, -1, 0};
        ax = {-d.z, 0, d.x};
    }
    const double th = std::tan(hfov / 2), tv = std::tan(vfov / 2);
    return [=](double c, double r) {
        const double a = th * (1 - 2 * c / w), b = tv * (1 - 2 * r / h);
        return Direction{d.x + a * ax.x + b * ay.x, d.y + a * ax.y + b * ay.y, d.z + a * ax.z + b * ay.z};
    };
}

// A ceiling or floor panorama strip: rows over 77 degrees of elevation from
// the rim (ceiling) or towards it (floor); azimuth from `startDeg` over
// `spanDeg`, increasing (ceiling) or decreasing (floor) across the columns.
inline std::function<Direction(double, double)> Panorama(Mount mount, int w, int h, double startDeg, double spanDeg)
{
    return [=](double k, double j) {
        const double step = 77.0 / (h - 1);
        const double elevation = (mount == FLOOR ? 77.0 - j * step : j * step) * M_PI / 180;
        const double azimuth = (mount == FLOOR ? startDeg - k * spanDeg / (w - 1) : startDeg + k * spanDeg / (w - 1));
        return FromAngles(M_PI / 2 - elevation, azimuth * M_PI / 180);
    };
}

// The wall panorama: rows from `upperDeg` above the horizon to `lowerDeg`
// below it, columns from 180 degrees across the wall to 0.
inline std::function<Direction(double, double)> WallPanorama(int w, int h, double upperDeg, double lowerDeg)
{
    return [=](double k, double j) {
        const double e = (-upperDeg + j * (upperDeg + lowerDeg) / (h - 1)) * M_PI / 180;
        const double psi = (180.0 - k * 180.0 / (w - 1)) * M_PI / 180;
        return Direction{std::cos(e) * std::cos(psi), std::sin(e), std::cos(e) * std::sin(psi)};
    };
}

// PSNR in dB of the luma of a window of `got` (row pitch `pitch`) against
// the scene seen through `camera`.
inline double WindowLumaPsnr(const uint8_t* got, int pitch, int w, int h,
                             const std::function<Direction(double, double)>& camera)
{
    double sum = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            Direction d = camera(c, r);
            const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // A zero direction stands for a pixel outside the lens: black (4).
            const double expected = n == 0 ? 4 : double(Byte(Scene({d.x / n, d.y / n, d.z / n}).y));
            const double e = got[size_t(r) * pitch + c] - expected;
            sum += e * e;
        }
    const double mse = sum / (double(w) * h);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace fisheyescene

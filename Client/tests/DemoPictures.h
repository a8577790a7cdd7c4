#pragma once
// Pictures of the demo's sources for the live-video tests: a frame ffmpeg
// takes from each camera, the device's pattern and the cloud recording, and
// ImageMagick's PSNR of two pictures.
#include "cloud/CloudStandIn.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>

namespace demotest {

// The cameras are still patterns but for a clock and a box with a bouncing
// ball. The player's picture of a camera differs from ffmpeg's by x264's
// losses, its own colour conversion and scaling, and the clock and ball of
// another moment (about 18 dB for a cell on the screen, most of it at the
// bars' edges); the other camera's picture sits near 4 dB.
constexpr double kSamePicturePsnr = 12.0;

// PSNR in dB of two pictures of one size; -1 when compare gave no figure.
inline double psnr(const std::string& a, const std::string& b) {
    const std::string out = cloudtest::runCommand("compare -metric PSNR " + a + " " + b + " null: 2>&1");
    try {
        return out.rfind("inf", 0) == 0 ? 100.0 : std::stod(out);
    } catch (const std::exception&) {
        return -1;
    }
}

// `picture` cut to `size` ("WxH") at the point (x, y), into `out`.
inline std::string cropped(const std::string& picture, int x, int y, const std::string& size, const std::string& out) {
    cloudtest::runCommand("convert " + picture + " -crop " + size + "+" + std::to_string(x) + "+" + std::to_string(y) +
                          " +repage " + out);
    return out;
}

// The number of pixels of `picture` within 8% of `colour` ("#rrggbb").
inline int colourCount(const std::string& picture, const std::string& colour) {
    return std::atoi(cloudtest::runCommand("convert " + picture + " -fuzz 8% -fill black +opaque '" + colour +
                                           "' -fill white -opaque '" + colour +
                                           "' -colorspace gray -format '%[fx:round(mean*w*h)]' info:")
                         .c_str());
}

// The lines of text in `picture`: runs of pixel rows holding something much
// brighter than the darkest of the picture's background.
inline int textLines(const std::string& picture) {
    const std::string rows = cloudtest::runCommand(
        "convert " + picture + " -colorspace gray -threshold 50% -scale 1x$(identify -format %h " + picture +
        ")! -format '%[fx:mean]' txt:- | awk -F'[(,)]' 'NR > 1 { print ($3 > 0) ? 1 : 0 }'");
    int lines = 0;
    char previous = '0';
    for (char row : rows)
        if (row == '0' || row == '1') {
            lines += row == '1' && previous == '0';
            previous = row;
        }
    return lines;
}

// `picture` scaled to exactly `size` ("WxH"), into `out`.
inline std::string scaled(const std::string& picture, const std::string& size, const std::string& out) {
    cloudtest::runCommand("convert " + picture + " -resize " + size + "! " + out);
    return out;
}

// One frame ffmpeg decodes from `input` (its options and source) into
// `frame`; empty when it took none of the demo's video size.
inline std::string takeFrame(const std::string& input, const std::string& frame) {
    cloudtest::runCommand("timeout 60 ffmpeg -v error -y " + input + " -frames:v 1 " + frame);
    return cloudtest::runCommand("identify -format '%w %h' " + frame) == "640 360" ? frame : std::string();
}

// One frame of each of the two cameras of the RTSP server at `port`, as
// ffmpeg decodes it, into `folder`; empty names when ffmpeg took none. The
// second key frame: the first can be joined half-way through its slices and
// comes out half made up (ffmpeg conceals what it missed). Key frames are
// picked after decoding, not by skipping the others in the decoder: with
// those skipped ffmpeg probes the stream for its whole 5 s. The two cameras
// are taken at once.
inline std::array<std::string, 2> cameraFrames(int port, const std::string& folder) {
    const auto frame = [&](int i) {
        return takeFrame("-rtsp_transport tcp -i rtsp://127.0.0.1:" + std::to_string(port) + "/test" +
                             (i ? std::to_string(i) : "") + " -vf 'select=eq(pict_type\\,I),select=gte(n\\,1)'",
                         folder + "/camera" + std::to_string(i) + ".png");
    };
    auto second = std::async(std::launch::async, frame, 1);
    const std::string first = frame(0);
    return {first, second.get()};
}

// One frame of what the stand-in device streams: its program has ffmpeg
// encode the RGB test pattern at the demo's video size as the view runs.
inline std::string deviceFrame(const std::string& folder) {
    return takeFrame("-f lavfi -i rgbtestsrc=size=640x360:rate=25 -c:v libx264 -preset ultrafast -tune zerolatency "
                     "-pix_fmt yuv420p -frames:v 1 -f h264 - | ffmpeg -v error -y -f h264 -i -",
                     folder + "/device.png");
}

// One frame of the cloud recording, from the playlist nginx serves at `port`.
inline std::string cloudFrame(int port, const std::string& folder) {
    return takeFrame("-i http://127.0.0.1:" + std::to_string(port) + "/keyed.m3u8", folder + "/cloud.png");
}

}  // namespace demotest

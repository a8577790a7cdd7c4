#pragma once
// Pictures of the demo's cameras for the live-video tests: a frame ffmpeg
// takes from each camera, and ImageMagick's PSNR of two pictures.
#include "cloud/CloudStandIn.h"

#include <array>
#include <exception>
#include <string>

namespace demotest {

// The cameras are still pictures. The player's picture of a camera differs
// from ffmpeg's by x264's losses, its own colour conversion and scaling
// (about 19 dB for a snapshot, most of it at the bars' edges); the other
// camera's picture sits near 4 dB.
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

// One frame of each of the two cameras of the RTSP server at `port`, as
// ffmpeg decodes it, into `folder`; empty names when ffmpeg took none.
inline std::array<std::string, 2> cameraFrames(int port, const std::string& folder) {
    std::array<std::string, 2> frames;
    for (int i = 0; i < 2; ++i) {
        const std::string frame = folder + "/camera" + std::to_string(i) + ".png";
        cloudtest::runCommand("timeout 60 ffmpeg -v error -y -rtsp_transport tcp -i rtsp://127.0.0.1:" +
                              std::to_string(port) + "/test" + (i ? std::to_string(i) : "") + " -frames:v 1 " +
                              frame);
        if (cloudtest::runCommand("identify -format '%w %h' " + frame) == "640 360")
            frames[i] = frame;
    }
    return frames;
}

}  // namespace demotest

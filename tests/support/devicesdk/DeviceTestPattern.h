#pragma once
// How the stand-in device makes its live picture: ffmpeg encodes the RGB
// test pattern as the view runs. Kept here so that whatever has to show or
// play the same picture (the screen tests, the players of the live-view
// benchmark) encodes it alike.
#include <string>

namespace devsdktest {

// ffmpeg's input: the pattern at `size` ("WxH"), 25 pictures a second.
inline std::string deviceTestPatternInput(const std::string& size) {
    return "-f lavfi -i rgbtestsrc=size=" + size + ":rate=25";
}

// ffmpeg's encoding of it: H.264 as a live encoder makes it, a key frame a second.
inline const char* deviceTestPatternCodec() {
    return "-c:v libx264 -preset ultrafast -tune zerolatency -g 25 -bf 0 -pix_fmt yuv420p";
}

}  // namespace devsdktest

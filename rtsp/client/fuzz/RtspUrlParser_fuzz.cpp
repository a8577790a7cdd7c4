// Any text as an RTSP URL and as a URL content.

#include "QuietStreamLog.h"
#include "StreamApp/RtspUrlParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Runs the same bytes through two separate parser objects, one as a whole URL and one as content,
// which is then read back as text and as playback information.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    Velkor::StreamApp::CRtspUrlParser url;
    url.parseUrl(text);
    Velkor::StreamApp::CRtspUrlParser content;
    content.parseContent(text);
    std::string rest;
    content.getContent(rest);
    Velkor::StreamApp::CRtspUrlParser::PlaybackInfo playback;
    content.getPlaybackInfo(playback);
    return 0;
}

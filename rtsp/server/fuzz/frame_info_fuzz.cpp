// QXAV headers and key frames from a device through every frame information
// parser.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>

#include "StreamApp/FrameInfoParser.h"

// One parser object takes the same bytes through each call, whatever the earlier calls made of
// them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamApp;
    const int len = static_cast<int>(size);
    CFrameInfoParser parser;
    QXVideoInfo video = {};
    parser.parseVideoInfo(data, len, video);
    AudioChannelInfo audio = {};
    parser.parseAudioInfo(data, len, audio);
    H264KeyInfo h264;
    bool svc = true;
    parser.getH264Specific(data, len, h264, svc);
    H265KeyInfo h265;
    parser.getH265Specific(data, len, h265);
    // Left unset on purpose of output only: nothing here reads them after the call.
    int pos;
    unsigned vos;
    parser.getMpeg4Specific(data, len, pos, vos);
    // h264 arrives as getH264Specific left it, not freshly constructed.
    parser.GetSVACSpecific(data, len, h264);
    return 0;
}

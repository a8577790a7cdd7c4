#pragma once
// A live source for the server's fuzzers: it describes one H.264 and one
// PCMU track at once and never sends a frame.

#include "StreamRuv/StreamSource.h"
#include "StreamRuv/Transformat.h"

namespace FuzzSources {

struct QuietSource : Velkor::StreamRuv::ILiveStreamSource {
    int init(Velkor::StreamRuv::StreamEventProc proc) override
    {
        static const char* const kSdp =
            "v=0\r\no=- 1 1 IN IP4 0.0.0.0\r\ns=s\r\nt=0 0\r\n"
            "m=video 0 RTP/AVP 96\r\na=control:trackID=0\r\na=rtpmap:96 H264/90000\r\na=recvonly\r\n"
            "m=audio 0 RTP/AVP 0\r\na=control:trackID=1\r\na=rtpmap:0 PCMU/8000\r\na=recvonly\r\n";
        const Velkor::StreamRuv::TransformatParameter description(kSdp);
        proc(0, description);
        proc(12, description);
        return 0;
    }
    int start(Velkor::StreamRuv::StreamDataProc) override { return 0; }
    void stop() override {}
    int setIFrame() override { return 0; }
    int getPacketType() override { return 0; }
    void getSSRC(unsigned*, int& count) override { count = 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override { delete this; }
};

inline Velkor::StreamRuv::ILiveStreamSource* makeQuietSource(const char*)
{
    return new QuietSource;
}

} // namespace FuzzSources

#pragma once
// Media for the push and talk-back tests: an x264 stream made once per build
// with ffmpeg, its access units as QXAV frames, QXAV audio frames, and the
// fmtp line ffmpeg itself writes for that stream.
#include "MediaTools.h"

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/SdpParser.h"

#include <cstring>
#include <string>
#include <vector>

namespace rtsptest {

inline std::string H264Fixture()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("rtspclient") + "/push_420.h264",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 25 -c:v libx264 "
                                                   "-pix_fmt yuv420p -bf 0 -g 25 -x264-params aud=1 -f h264 {out}"));
}

inline bool HasIdr(const MediaTools::Bytes& unit)
{
    for (size_t i = 0; i + 4 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1F) == 5)
            return true;
    return false;
}

inline Velkor::StreamRuv::CMediaFrame QxavFrame(Velkor::StreamRuv::CQXFrame& qx, const MediaTools::Bytes& payload,
                                                int type)
{
    int headerLength = 0;
    MediaTools::Bytes whole(size_t(qx.SetLength(int(payload.size()), headerLength)));
    std::memcpy(whole.data() + headerLength, payload.data(), payload.size());
    qx.Make(whole.data(), int(whole.size()));
    Velkor::StreamRuv::CMediaFrame f(unsigned(whole.size()), Velkor::StreamRuv::CMediaFrame::memPacket);
    f.putBuffer(whole.data(), unsigned(whole.size()));
    f.setType(type);
    return f;
}

inline MediaTools::Bytes bytesOfFrame(const Velkor::StreamRuv::CMediaFrame& f)
{
    return MediaTools::Bytes(f.getBuffer(), f.getBuffer() + f.size());
}

// The fixture's access units as QXAV video frames of the given QXAV codec
// (2 H.264), 40 ms apart.
inline std::vector<Velkor::StreamRuv::CMediaFrame> QxavVideoFrames(int codec = 2)
{
    std::vector<Velkor::StreamRuv::CMediaFrame> frames;
    unsigned seq = 0;
    for (const MediaTools::Bytes& au : MediaTools::SplitAccessUnits(MediaTools::ReadFile(H264Fixture()))) {
        const int type = HasIdr(au) ? 'I' : 'P';
        Velkor::StreamRuv::CQXFrame qx;
        qx.SetFrameType(uint8_t(type));
        qx.SetFrameRes(320, 240);
        qx.SetFrameRate(25);
        qx.SetQXType(codec);
        qx.SetFrameSeq(seq);
        qx.SetFramePts(uint16_t(40 * seq));
        ++seq;
        frames.push_back(QxavFrame(qx, au, type));
    }
    return frames;
}

// A QXAV audio frame: encode type (10 G.711 mu-law, 26 AAC), rate, channels.
inline Velkor::StreamRuv::CMediaFrame QxavAudioFrame(int encodeType, int rate, int channels,
                                                     const MediaTools::Bytes& payload)
{
    Velkor::StreamRuv::CQXFrame qx;
    qx.SetFrameType('A');
    qx.SetQXType(encodeType);
    qx.SetAudioParams(uint8_t(channels), uint8_t(Velkor::StreamRuv::freq2freqcode(rate)));
    return QxavFrame(qx, payload, 'A');
}

// What ffmpeg writes after "a=fmtp:96 " for the fixture, its parameters in
// its own order.
inline std::string FfmpegFmtp()
{
    const std::string sdp = MediaTools::MakeOnce(
        MediaTools::FixtureDir("rtspclient") + "/push_420.sdp",
        MediaTools::Ffmpeg("-i " + MediaTools::Quote(H264Fixture()) +
                           " -c copy -frames:v 1 -f rtp -sdp_file {out} rtp://127.0.0.1:9"));
    const MediaTools::Bytes text = MediaTools::ReadFile(sdp);
    const std::string s(text.begin(), text.end());
    const size_t at = s.find("a=fmtp:96 ");
    if (at == std::string::npos)
        return std::string();
    return s.substr(at + 10, s.find_first_of("\r\n", at) - at - 10);
}

} // namespace rtsptest

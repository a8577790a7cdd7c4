#pragma once
// Fixtures of the session library's tests: the build-tree folder, and RTP
// reassembly of a captured stream as the SDP describes it.

#include "MediaTools.h"
#include "StreamRuv/Rtp2Frame.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"

#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace SessionTest {

using MediaTools::Bytes;

inline std::string Dir() { return MediaTools::FixtureDir("session"); }

// libx264 with access unit delimiters, so our writers add nothing to the
// elementary stream and ffmpeg's copy of it must be byte for byte the input.
inline std::string H264Fixture()
{
    return MediaTools::MakeOnce(Dir() + "/pts_aud_420.h264",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 "
                                                   "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 10 -x264-params aud=1 -f h264 {out}"));
}

// An even/odd pair of free UDP ports on loopback (the even one), or -1.
inline int FreePortPair()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fds[2] = {::socket(AF_INET, SOCK_DGRAM, 0), ::socket(AF_INET, SOCK_DGRAM, 0)};
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        ::bind(fds[0], reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ::getsockname(fds[0], reinterpret_cast<sockaddr*>(&a), &len);
        const int port = ntohs(a.sin_port) & ~1;
        ::close(fds[0]);
        fds[0] = ::socket(AF_INET, SOCK_DGRAM, 0);
        bool ok = true;
        for (int k = 0; k < 2; ++k) {
            a.sin_port = htons(uint16_t(port + k));
            ok = ok && ::bind(fds[k], reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        }
        ::close(fds[0]);
        ::close(fds[1]);
        if (ok && port > 1024)
            return port;
    }
    return -1;
}

inline std::string Md5(const Bytes& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i)
        text += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return text;
}

struct StreamSetup {
    int encType = -1;
    int payloadType = -1;
    int sampleRate = 0;
    int channels = 1;
};

// What the SDP's first media says about the stream, through our parser and helper.
inline StreamSetup SetupFromSdp(const std::string& sdp, Velkor::StreamRuv::CRtp2Frame& rtp)
{
    using namespace Velkor::StreamRuv;
    CSdpParser parser;
    parser.attach(sdp.c_str());
    CSdpHelper helper(&parser);
    StreamSetup setup;
    int kind = -1;
    unsigned char code = 0;
    setup.encType = helper.getEncSubType(0, kind, &code);
    setup.payloadType = helper.getPayloadType(0);
    setup.sampleRate = helper.getSample(0);
    setup.channels = helper.getRtpmapAudioToneNum(0);
    rtp.SetRtpParams(setup.encType, uint8_t(setup.payloadType), setup.sampleRate, setup.channels, 0);
    unsigned char config[2048];
    if (setup.encType == 1 || setup.encType == 8) {
        TH264SpsInfo sets = {};
        if (helper.parseH264Sdp(config, sizeof(config), sets) > 0 && sets.sps && sets.pps)
            rtp.SetH264SpsPps(sets.sps, sets.spsLen, sets.pps, sets.ppsLen);
    } else if (setup.encType == 2) {
        TMpeg4VosInfo vos = {};
        if (helper.parseMpeg4Sdp(config, sizeof(config), vos) > 0)
            rtp.SetMpeg4Vos(vos.config, vos.configLen);
    }
    return setup;
}

struct Reassembled {
    std::vector<Bytes> frames;
    std::vector<int> types;
    std::vector<unsigned long long> pts;
    int errors = 0;
};

inline void TakeFrame(Velkor::StreamRuv::CRtp2Frame& rtp, Reassembled& out)
{
    Bytes frame(size_t(rtp.GetFrameLen()));
    if (!frame.empty())
        rtp.GetFrame(frame.data());
    out.frames.push_back(frame);
    out.types.push_back(rtp.GetFrameType());
    out.pts.push_back(rtp.GetFramePts());
    rtp.Clean();
}

// Feeds packets in order; a final packet with a new timestamp closes a frame
// left open by a stream that ends without a marker bit.
inline Reassembled Reassemble(Velkor::StreamRuv::CRtp2Frame& rtp, std::vector<Bytes> packets, bool flush = true)
{
    Reassembled out;
    if (flush && !packets.empty() && packets.back().size() > 12) {
        Bytes closing = packets.back();
        const uint16_t seq = uint16_t((closing[2] << 8 | closing[3]) + 1);
        closing[2] = uint8_t(seq >> 8);
        closing[3] = uint8_t(seq);
        closing[7] ^= 0x55;  // another timestamp
        closing[1] &= 0x7F;
        packets.push_back(closing);
    }
    for (Bytes& packet : packets) {
        int r = rtp.PutPacket(packet.data(), int(packet.size()));
        // 2: a frame ended before this packet, which must be given again.
        for (int round = 0; r == Velkor::StreamRuv::CRtp2Frame::putFrameBefore && round < 64; ++round) {
            TakeFrame(rtp, out);
            r = rtp.PutPacket(packet.data(), int(packet.size()));
        }
        if (r == Velkor::StreamRuv::CRtp2Frame::putFrame)
            TakeFrame(rtp, out);
        else if (r < 0)
            ++out.errors;
    }
    return out;
}

inline void WriteFrames(const std::string& path, const std::vector<Bytes>& frames)
{
    Bytes all;
    for (const Bytes& f : frames)
        all.insert(all.end(), f.begin(), f.end());
    MediaTools::WriteFile(path, all.data(), all.size());
}

} // namespace SessionTest

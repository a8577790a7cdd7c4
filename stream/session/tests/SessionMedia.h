#pragma once
// Media helpers of the session library's tests: frames from bytes and back,
// the x264 fixture as QXAV frames, ffmpeg's RTP of an H.264 source, what
// GStreamer's depayloader decodes, captured log lines and a reactor pool.

#include "DudEzevorovu/NetThread.h"
#include "SessionFixtures.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QXFrame.h"

#include <arpa/inet.h>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace SessionTest {

inline Velkor::StreamRuv::CMediaFrame FrameOf(const Bytes& bytes, int type = 0, unsigned long long pts = 0, int seq = 0)
{
    Velkor::StreamRuv::CMediaFrame f(unsigned(bytes.size()), Velkor::StreamRuv::CMediaFrame::memPacket);
    f.resize(unsigned(bytes.size()));
    if (!bytes.empty())
        std::memcpy(f.getBuffer(), bytes.data(), bytes.size());
    f.setType(type);
    f.setPts(pts);
    f.setSequence(seq);
    return f;
}

inline Velkor::StreamRuv::CMediaFrame TextFrame(const std::string& text) { return FrameOf(Bytes(text.begin(), text.end())); }

inline Bytes BytesOf(const Velkor::StreamRuv::CMediaFrame& f) { return Bytes(f.getBuffer(), f.getBuffer() + f.size()); }

inline bool HasIdr(const Bytes& unit)
{
    for (size_t i = 0; i + 4 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1F) == 5)
            return true;
    return false;
}

// The access units of the x264 fixture as QXAV frames, 40 ms apart.
inline std::vector<Velkor::StreamRuv::CMediaFrame> QxavFrames(std::vector<Bytes>* units = nullptr)
{
    const std::vector<Bytes> aus = MediaTools::SplitAccessUnits(MediaTools::ReadFile(H264Fixture()));
    std::vector<Velkor::StreamRuv::CMediaFrame> frames;
    int seq = 1;
    for (const Bytes& au : aus) {
        const int type = HasIdr(au) ? 'I' : 'P';
        Velkor::StreamRuv::CQXFrame qx;
        qx.SetFrameType(uint8_t(type));
        qx.SetFrameRes(320, 240);
        qx.SetFrameRate(25);
        qx.SetQXType(2);
        int headerLen = 0;
        Bytes whole(size_t(qx.SetLength(int(au.size()), headerLen)));
        std::memcpy(whole.data() + headerLen, au.data(), au.size());
        qx.Make(whole.data(), int(whole.size()));
        frames.push_back(FrameOf(whole, type, 1000 + 40ULL * unsigned(seq - 1), seq));
        ++seq;
    }
    if (units)
        *units = aus;
    return frames;
}

// The H.264 source of the RTP reassembly tests and ffmpeg's RTP of it.
inline std::string H264RtpSource()
{
    return MediaTools::MakeOnce(
        Dir() + "/rtpin_h264.h264",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 40 -c:v libx264 -bf 0 -g 12 {out}"));
}

inline MediaTools::RtpCapture H264RtpCapture()
{
    return MediaTools::CaptureFfmpegRtp(Dir(), "rtpin_h264", "-i " + MediaTools::Quote(H264RtpSource()) + " -c copy");
}

// The MD5 of each picture GStreamer's rtph264depay decodes from the packets.
inline std::vector<std::string> GstDigests(const std::vector<Bytes>& packets)
{
    const std::string file = Dir() + "/gst_depay_" + std::to_string(::getpid()) + ".rtp";
    MediaTools::WriteFramed(file, packets);
    const std::string text =
        MediaTools::RunOutput("/usr/bin/python3 " + MediaTools::Quote(MediaTools::SourceDir() + "/tests/support/gst_rtp_depay.py") +
                              " md5 " + MediaTools::Quote(file));
    ::unlink(file.c_str());
    std::vector<std::string> digests;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 32)
            digests.push_back(line);
    return digests;
}

// A TCP connection to a port on loopback, or -1.
inline int ConnectLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0)
        return fd;
    ::close(fd);
    return -1;
}

// The streaming log's lines while this lives.
struct LogLines {
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> all;
        return all;
    }
    static int add(const char* line)
    {
        lines().push_back(line);
        return 0;
    }
    LogLines()
    {
        lines().clear();
        Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&LogLines::add));
    }
    ~LogLines()
    {
        Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&LogLines::add));
    }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : lines())
            n += line.find(text) != std::string::npos;
        return n;
    }
};

// The reactor pool that sockets, receivers and timers need.
struct ReactorPool {
    ReactorPool() { ok = CreateThreadPool(4, 0) == 0; }
    ~ReactorPool() { DestroyThreadPool(); }
    bool ok;
};

} // namespace SessionTest

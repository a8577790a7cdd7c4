#include "FakeLiveSource.h"

#include "MediaTools.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/TransformatParameter.h"
#include "Utils/Base64.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace FakeLive {

namespace {
using Velkor::StreamRuv::CMediaFrame;
using Velkor::StreamRuv::CQXFrame;
const int kPictureMs = 40;
const int kSoundBytes = 320;  // 40 ms at 8 kHz
std::atomic<int> g_created{0};

std::string Base64(const uint8_t* data, size_t len)
{
    std::string out(size_t(Velkor::Utils::base64EncodeLen(int(len))) + 1, '\0');
    Velkor::Utils::base64Encode(&out[0], reinterpret_cast<const char*>(data), int(len));
    out.resize(strlen(out.c_str()));
    return out;
}

// The NAL units of one access unit, start codes removed.
std::vector<std::vector<uint8_t>> NalUnits(const std::vector<uint8_t>& unit)
{
    std::vector<std::vector<uint8_t>> nals;
    size_t start = std::string::npos;
    for (size_t i = 0; i + 3 <= unit.size(); ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1) {
            if (start != std::string::npos) {
                size_t end = i;
                while (end > start && unit[end - 1] == 0)
                    --end;
                nals.emplace_back(unit.begin() + long(start), unit.begin() + long(end));
            }
            start = i + 3;
            i += 2;
        }
    }
    if (start != std::string::npos && start < unit.size())
        nals.emplace_back(unit.begin() + long(start), unit.end());
    return nals;
}

bool IsKey(const std::vector<uint8_t>& unit)
{
    for (const auto& nal : NalUnits(unit))
        if (!nal.empty() && (nal[0] & 0x1F) == 5)
            return true;
    return false;
}

std::string MakeSdp(const std::vector<uint8_t>& firstUnit)
{
    std::string sps, pps, profile = "42e01e";
    for (const auto& nal : NalUnits(firstUnit)) {
        if (nal.empty())
            continue;
        if ((nal[0] & 0x1F) == 7 && nal.size() >= 4) {
            sps = Base64(nal.data(), nal.size());
            char text[8];
            snprintf(text, sizeof text, "%02x%02x%02x", nal[1], nal[2], nal[3]);
            profile = text;
        } else if ((nal[0] & 0x1F) == 8) {
            pps = Base64(nal.data(), nal.size());
        }
    }
    return "v=0\r\n"
           "o=- 1 1 IN IP4 0.0.0.0\r\n"
           "s=Media Server\r\n"
           "t=0 0\r\n"
           "a=control:*\r\n"
           "a=range:npt=now-\r\n"
           "m=video 0 RTP/AVP 96\r\n"
           "a=control:trackID=0\r\n"
           "a=rtpmap:96 H264/90000\r\n"
           "a=fmtp:96 packetization-mode=1;profile-level-id=" + profile + ";sprop-parameter-sets=" + sps + "," + pps +
           "\r\n"
           "a=recvonly\r\n"
           "m=audio 0 RTP/AVP 0\r\n"
           "a=control:trackID=1\r\n"
           "a=rtpmap:0 PCMU/8000\r\n"
           "a=recvonly\r\n"
           // The talk (back) channel; the server offers it only to clients that ask for it.
           "m=audio 0 RTP/AVP 8\r\n"
           "a=control:trackID=5\r\n"
           "a=rtpmap:8 PCMA/8000\r\n"
           "a=sendonly\r\n";
}

CMediaFrame QxFrame(const uint8_t* body, size_t len, int type, uint64_t ptsMs, int sequence)
{
    CQXFrame qx;
    qx.SetFrameType(uint8_t(type));
    qx.SetFrameSeq(unsigned(sequence));
    if (type == 'A') {
        qx.SetAudioParams(14, 2);  // G.711 mu-law, 8 kHz
    } else {
        qx.SetFrameRes(320, 240);
        qx.SetFrameRate(25);
        qx.SetQXType(2);
    }
    int headerLen = 0;
    const int total = qx.SetLength(int(len), headerLen);
    CMediaFrame frame(unsigned(total), 0);
    frame.resize(unsigned(total));
    memcpy(frame.getBuffer() + headerLen, body, len);
    qx.Make(frame.getBuffer(), total);
    frame.setType(type);
    frame.setPts(ptsMs);
    frame.setSequence(sequence);
    return frame;
}
} // namespace

const Media& TheMedia()
{
    // Never destroyed: camera threads may still read it while the process exits.
    static const Media& media = *new Media([] {
        Media m;
        const std::string dir = MediaTools::FixtureDir("rtspserver");
        // A timing word without zero bytes keeps emulation prevention out of
        // the sequence header: tshark's reader of the SDP's parameter sets
        // does not undo it and would call a sound header malformed.
        // Benchmarks ask for a larger picture through STROVIN_FAKE_LIVE_SIZE;
        // it carries moving noise at about a camera's bit rate, 2 Mbit/s or
        // what STROVIN_FAKE_LIVE_RATE asks (such as "4M").
        const char* asked = std::getenv("STROVIN_FAKE_LIVE_SIZE");
        const bool camera = asked != nullptr && *asked != '\0';
        const std::string size = camera ? asked : "320x240";
        const char* rateAsked = std::getenv("STROVIN_FAKE_LIVE_RATE");
        const std::string rate = rateAsked != nullptr && *rateAsked != '\0' ? rateAsked : "2M";
        m.h264Path = MediaTools::MakeOnce(
            dir + "/fake_live_camera" + (camera ? "_" + size + "_" + rate : "") + ".h264",
            MediaTools::Ffmpeg("-f lavfi -i testsrc=size=" + size + ":rate=25" + (camera ? ",noise=alls=10:allf=t+u" : "") +
                               " -frames:v 250 -c:v libx264 -bf 0 -g 25 " +
                               (camera ? "-b:v " + MediaTools::Quote(rate) + " -maxrate " + MediaTools::Quote(rate) + " -bufsize " +
                                             MediaTools::Quote(rate) + " "
                                       : "") +
                               "-x264-params aud=1:keyint=25:min-keyint=25:scenecut=0 -pix_fmt yuv420p "
                               "-bsf:v h264_metadata=tick_rate=16843025/336861 -f h264 {out}"));
        m.mulawPath = MediaTools::MakeOnce(
            dir + "/fake_live.ul", MediaTools::Ffmpeg("-f lavfi -i sine=frequency=440:sample_rate=8000 -t 10 "
                                                      "-ac 1 -c:a pcm_mulaw -f mulaw {out}"));
        if (m.h264Path.empty() || m.mulawPath.empty())
            return m;
        m.pictures = MediaTools::SplitAccessUnits(MediaTools::ReadFile(m.h264Path));
        m.sound = MediaTools::ReadFile(m.mulawPath);
        // Found once: a camera's frames come typed, and the per-picture search
        // would otherwise count as the server's time in the benchmarks.
        for (const auto& picture : m.pictures)
            m.keys.push_back(IsKey(picture));
        m.ok = !m.pictures.empty() && m.keys[0] && m.sound.size() >= size_t(kSoundBytes);
        if (m.ok)
            m.sdp = MakeSdp(m.pictures[0]);
        return m;
    }());
    return media;
}

CMediaFrame PictureFrame(size_t index, uint64_t ptsMs, int sequence)
{
    const Media& media = TheMedia();
    const size_t at = index % media.pictures.size();
    return QxFrame(media.pictures[at].data(), media.pictures[at].size(), media.keys[at] ? 'I' : 'P', ptsMs, sequence);
}

CMediaFrame SoundFrame(size_t offset, uint64_t ptsMs, int sequence)
{
    const auto& sound = TheMedia().sound;
    const size_t at = (offset % (sound.size() / kSoundBytes)) * kSoundBytes;
    return QxFrame(sound.data() + at, kSoundBytes, 'A', ptsMs, sequence);
}

Source::~Source()
{
    stop();
}

int Source::init(Velkor::StreamRuv::StreamEventProc proc)
{
    if (!TheMedia().ok)
        return -1;
    const Velkor::StreamRuv::TransformatParameter description(TheMedia().sdp.c_str());
    proc(0, description);
    proc(12, description);
    return 0;
}

int Source::start(Velkor::StreamRuv::StreamDataProc proc)
{
    if (m_running.exchange(true))
        return 0;
    m_data = proc;
    m_thread = std::thread(&Source::run, this);
    return 0;
}

void Source::stop()
{
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
}

// Key frames come every second anyway.
int Source::setIFrame()
{
    return 0;
}

// Pictures and sound every 40 ms on the steady clock, the picture index
// running on (and looping) so time stamps never go back.
void Source::run()
{
    const auto begin = std::chrono::steady_clock::now();
    const size_t count = TheMedia().pictures.size();
    for (uint64_t tick = 0; m_running; ++tick) {
        std::this_thread::sleep_until(begin + std::chrono::milliseconds(kPictureMs * tick));
        const uint64_t pts = tick * kPictureMs;
        CMediaFrame picture = PictureFrame(size_t(tick % count), pts, int(tick + 1));
        m_data(0, picture);
        CMediaFrame sound = SoundFrame(size_t(tick), pts, int(tick + 1));
        m_data(1, sound);
    }
}

Velkor::StreamRuv::ILiveStreamSource* Create(const char* id)
{
    ++g_created;
    return new Source(id != nullptr ? id : "");
}

int Created()
{
    return g_created.load();
}

} // namespace FakeLive

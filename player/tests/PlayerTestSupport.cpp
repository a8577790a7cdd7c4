#include "PlayerTestSupport.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "CryptTestSupport.h"
#include "MediaFixture.h"
#include "MediaTools.h"
#include "ParserTestUtil.h"
#include "StreamPackage/StreamPackageApi.h"

namespace playertest {

void EventLog::add(const char* name, const std::string& id, long a, long b) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back({name, id, a, b});
    m_changed.notify_all();
}

std::vector<Event> EventLog::events() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
}

std::vector<Event> EventLog::named(const std::string& name) {
    std::vector<Event> out;
    for (const Event& e : events())
        if (e.name == name)
            out.push_back(e);
    return out;
}

void EventLog::clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.clear();
    m_streamed.clear();
}

bool EventLog::waitFor(const std::function<bool(EventLog&)>& done, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done(*this))
            return true;
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::milliseconds(50));
    }
    return done(*this);
}

std::string fixtureDir() { return MediaTools::FixtureDir("player"); }

std::string run(const std::string& command, int* status) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (status)
            *status = -1;
        return std::string();
    }
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int rc = pclose(pipe);
    if (status)
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {
const char kColours[] =
    "-f lavfi -i color=c=red:s=320x240:r=25:d=2 -f lavfi -i color=c=blue:s=320x240:r=25:d=2 "
    "-filter_complex concat=n=2:v=1:a=0 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 ";
}

std::string colourMp4() {
    return MediaTools::MakeOnce(fixtureDir() + "/colours.mp4", MediaTools::Ffmpeg(std::string(kColours) + "-f mp4 {out}"));
}

std::string colourTs() {
    return MediaTools::MakeOnce(fixtureDir() + "/colours.ts", MediaTools::Ffmpeg(std::string(kColours) + "-f mpegts {out}"));
}

std::string qxavSourceTs() {
    return MediaTools::MakeOnce(
        fixtureDir() + "/av_source.ts",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -f lavfi -i sine=r=48000 -t 4 -c:v libx264 "
                           "-preset ultrafast -g 25 -bf 0 -c:a aac -f mpegts {out}"));
}

std::string qxavStream() {
    const std::string ts = qxavSourceTs();
    if (ts.empty())
        return ts;
    const std::string path = fixtureDir() + "/av_source.qxav";
    const bool ok = MediaTools::MakeOnceWith(path, [&](const std::string& temp) {
        std::vector<ParserTest::PulledFrame> frames = ParserTest::StreamPass(12, ParserTest::ReadAll(ts), 65536);
        MediaTools::Bytes out;
        SGCreateParam param = {};
        param.pUserData = &out;
        param.pfnDataCallback = [](SGOutputData* chunk, void* user) {
            auto* bytes = static_cast<MediaTools::Bytes*>(user);
            bytes->insert(bytes->end(), chunk->pData, chunk->pData + chunk->nDataLen);
        };
        void* writer = SG_CreateHandle(3, &param);
        SG_CreateHeader(writer, nullptr);
        for (ParserTest::PulledFrame& f : frames) {
            SGFrameInfo info = {};
            info.dwSize = sizeof(info);
            info.pData = f.body.data();
            info.nDataLen = static_cast<uint32_t>(f.body.size());
            info.nFrameType = static_cast<uint32_t>(f.info.frameType);
            info.nFrameSubType = static_cast<uint32_t>(f.info.frameSubType);
            info.nEncodeType = f.info.frameType == 1 ? 2 : static_cast<uint32_t>(f.info.encodeType);
            info.nTimeStamp = static_cast<uint32_t>(f.info.timeStamp);
            info.nWidth = static_cast<uint32_t>(f.info.width);
            info.nHeight = static_cast<uint32_t>(f.info.height);
            info.nFrameRate = 25;
            info.nSampleRate = static_cast<uint32_t>(f.info.samplesPerSec);
            info.nBitsPerSample = 16;
            info.nChannels = static_cast<uint32_t>(f.info.channels);
            SG_InputFrame(writer, &info);
        }
        SG_DestroyHandle(writer);
        MediaTools::WriteFile(temp, out.data(), out.size());
        return !out.empty();
    });
    return ok ? path : std::string();
}

}  // namespace playertest

namespace playertest {

const std::string kStreamKey = "0123456789abcdef";

std::string protectedStream() {
    const std::string ts = qxavSourceTs();
    if (ts.empty())
        return ts;
    const std::string path = fixtureDir() + "/protected.qxav";
    const bool ok = MediaTools::MakeOnceWith(path, [&](const std::string& temp) {
        const std::vector<ParserTest::PulledFrame> video =
            ParserTest::OfFrameType(ParserTest::StreamPass(12, ParserTest::ReadAll(ts), 65536), 1);
        const uint32_t check = crypttest::pythonKeyCheck(kStreamKey, 9, 99);
        // Each body is enciphered after its first 64 bytes, whole blocks only;
        // ECB lets one openssl run encipher all of them.
        ParserTest::Bytes plain;
        std::vector<size_t> lengths;
        for (const ParserTest::PulledFrame& f : video) {
            lengths.push_back(f.body.size() > 64 ? (f.body.size() - 64) / 16 * 16 : 0);
            plain.insert(plain.end(), f.body.begin() + 64, f.body.begin() + 64 + long(lengths.back()));
        }
        const ParserTest::Bytes cipher =
            ParserTest::OpensslEncrypt(ParserTest::Bytes(kStreamKey.begin(), kStreamKey.end()), plain);
        if (video.empty() || cipher.size() != plain.size())
            return false;
        ParserTest::Bytes stream;
        size_t at = 0;
        for (size_t i = 0; i < video.size(); ++i) {
            const bool keyFrame = video[i].info.frameSubType == 0;
            ParserTest::QxavFrame frame;
            frame.type = keyFrame ? 0xFD : 0xFC;
            frame.seq = uint32_t(i + 1);
            frame.timeStamp = uint16_t(i * 40);
            frame.body = video[i].body;
            std::copy(cipher.begin() + long(at), cipher.begin() + long(at + lengths[i]), frame.body.begin() + 64);
            at += lengths[i];
            frame.heads = ParserTest::Concat(
                {keyFrame ? ParserTest::Concat({ParserTest::HeadSize(2, 320, 240), ParserTest::HeadVideo(2, 25)})
                          : ParserTest::Bytes(),
                 ParserTest::HeadCipher(0, 64, uint32_t(lengths[i])), crypttest::keyCheckHead(check, 9, 99)});
            const ParserTest::Bytes built = ParserTest::BuildFrame(frame);
            stream.insert(stream.end(), built.begin(), built.end());
        }
        MediaTools::WriteFile(temp, stream.data(), stream.size());
        return true;
    });
    return ok ? path : std::string();
}

std::vector<std::string> splitQxav(const std::string& bytes) {
    std::vector<std::string> frames;
    for (size_t at = 0; at + 24 <= bytes.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        const size_t length = p[12] | p[13] << 8 | p[14] << 16 | size_t(p[15]) << 24;
        if (length < 24 || at + length > bytes.size())
            break;
        frames.push_back(bytes.substr(at, length));
        at += length;
    }
    return frames;
}

}  // namespace playertest

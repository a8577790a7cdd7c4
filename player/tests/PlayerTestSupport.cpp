#include "PlayerTestSupport.h"

#include "ConsoleAtDebug.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "CryptTestSupport.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "MediaTools.h"
#include "QxavStreams.h"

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

BoundPlayer::BoundPlayer(Velkor::KQCommon::IPlayer* p, Velkor::KQCommon::CCamera* camera) : player(p) {
    player->setListener(&events);
    player->setCamera(camera);
    Velkor::KQCommon::CPlayHandleSet::addPlayHandle(player.get());
    player->attachWindow(nullptr);
}

BoundPlayer::~BoundPlayer() {
    player->stop();
    player->setPlayerStatus(Velkor::KQCommon::IPlayer::STATUS_STOPPED);
    player->detachWindow();
    Velkor::KQCommon::CPlayHandleSet::removePlayHandle(player.get());
    player->setListener(nullptr);
}

int BoundPlayer::play() {
    player->setPlayerStatus(Velkor::KQCommon::IPlayer::STATUS_BUSY);
    const int rc = player->play();
    player->setPlayerStatus(rc == 0 ? Velkor::KQCommon::IPlayer::STATUS_PLAYING
                                    : Velkor::KQCommon::IPlayer::STATUS_FAILED);
    return rc;
}

int BoundPlayer::seek(long seconds) {
    player->setPlayerStatus(Velkor::KQCommon::IPlayer::STATUS_BUSY);
    const int rc = player->seekByTime(seconds);
    player->setPlayerStatus(rc == 0 ? Velkor::KQCommon::IPlayer::STATUS_SEEK_DONE
                                    : Velkor::KQCommon::IPlayer::STATUS_FAILED);
    return rc;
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
        const QxavStreams::Bytes out = QxavStreams::Rewrite(ts);
        MediaTools::WriteFile(temp, out.data(), out.size());
        return !out.empty();
    });
    return ok ? path : std::string();
}

}  // namespace playertest

namespace playertest {

const std::string kStreamKey = "0123456789abcdef";

std::string protectedStream(const std::string& key) {
    const std::string ts = qxavSourceTs();
    if (ts.empty())
        return ts;
    const std::string path = fixtureDir() + (key == kStreamKey ? std::string("/protected.qxav")
                                                               : "/protected_" + std::to_string(std::hash<std::string>()(key)) + ".qxav");
    const bool ok = MediaTools::MakeOnceWith(path, [&](const std::string& temp) {
        const QxavStreams::Bytes stream =
            QxavStreams::Protect(ts, QxavStreams::Bytes(key.begin(), key.end()),
                                 crypttest::pythonKeyCheck(key, 9, 99), 9, 99);
        MediaTools::WriteFile(temp, stream.data(), stream.size());
        return !stream.empty();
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

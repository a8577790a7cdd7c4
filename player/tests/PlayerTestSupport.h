#pragma once
// Helpers of the player tests: a listener that records every event, media
// made by ffmpeg once per build, and stream players fed by the test.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/StreamPlayer.h"
#include "play/PlayApi.h"

namespace playertest {

struct Event {
    std::string name, id;
    long a = 0, b = 0;
};

// Records the events of a player (or, through the window player manager, of
// a window); also usable as a window listener.
class EventLog : public Velkor::KQCommon::IPlayerListener, public Velkor::KQCommon::IWinPlayerListener {
public:
    void onPlayerResult(std::string id, int code, int source) override { add("result", id, code, source); }
    void onResolutionChanged(std::string id, int w, int h) override { add("resolution", id, w, h); }
    void onFrameLost(std::string id) override { add("lost", id); }
    void onPlayBegan(std::string id) override { add("began", id); }
    void onRecordStop(std::string id, int error) override { add("recordstop", id, error); }
    void onReceiveData(std::string id, int size) override { add("data", id, size); }
    void onStreamCallback(std::string id, const unsigned char* data, unsigned int length) override {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_streamed.append(reinterpret_cast<const char*>(data), length);
        }
        add("stream", id, length);
    }
    void onPlayFinished(std::string id) override { add("finished", id); }
    void onFileTime(std::string id, long begin, long end) override { add("filetime", id, begin, end); }
    void onPlayerTime(std::string id, long time) override { add("time", id, time); }
    void onNetworkDisconnected(std::string id) override { add("disconnected", id); }
    void onBadFile(std::string id) override { add("badfile", id); }

    std::vector<Event> events();
    std::vector<Event> named(const std::string& name);
    size_t count(const std::string& name) { return named(name).size(); }
    void clear();
    // The bytes of every onStreamCallback, in order.
    std::string streamed() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_streamed;
    }
    // Waits generously until `done` holds; false on time-out.
    bool waitFor(const std::function<bool(EventLog&)>& done, int seconds = 60);
    bool waitForCount(const std::string& name, size_t n, int seconds = 60) {
        return waitFor([&](EventLog& l) { return l.count(name) >= n; }, seconds);
    }

private:
    void add(const char* name, const std::string& id, long a = 0, long b = 0);
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Event> m_events;
    std::string m_streamed;
};

// Media made once per build; empty when ffmpeg could not make them.
// Two seconds of red then two of blue, 320x240, H.264 in MP4.
std::string colourMp4();
// The same pictures in MPEG-TS.
std::string colourTs();
// An H.264 + AAC stream written as QXAV frames by our writer, and the TS it
// was made from.
std::string qxavStream();
std::string qxavSourceTs();
// The video of qxavSourceTs() as protected QXAV frames: bodies enciphered
// under kStreamKey, each with a key-check head of that key.
extern const std::string kStreamKey;
std::string protectedStream(const std::string& key = kStreamKey);
// The frames of a QXAV stream, each as it stands in the stream.
std::vector<std::string> splitQxav(const std::string& bytes);
std::string fixtureDir();
std::string run(const std::string& command, int* status = nullptr);
std::string readFile(const std::string& path);

// A player bound as the player manager binds one (listener, camera, the
// live-player set, a port without view); play and seek set the statuses the
// play and seek tasks set. The destructor stops and unbinds it, then
// releases it.
class BoundPlayer {
public:
    BoundPlayer(Velkor::KQCommon::IPlayer* player, Velkor::KQCommon::CCamera* camera);
    ~BoundPlayer();
    int play();
    int seek(long seconds);
    Velkor::KQCommon::IPlayer* operator->() { return player.get(); }

    EventLog events;
    std::unique_ptr<Velkor::KQCommon::IPlayer> player;
};

// Stream players whose source is the test: it counts the source operations
// and pushes data itself.
template <class Base>
class TestStreamPlayer : public Base {
public:
    int getPlayerType() override { return m_type; }
    bool isAsyncPlayer() override { return false; }
    int pauseStream() override { return ++pauses, 0; }
    int resumeStream() override { return ++resumes, 0; }
    int getStream() override { return ++opens, 0; }
    int closeStream() override { return ++closes, 0; }
    int port() const { return this->m_port; }

    int m_type = 0;
    std::atomic<int> pauses{0}, resumes{0}, opens{0}, closes{0};
};

class TestLivePlayer : public TestStreamPlayer<Velkor::KQCommon::StreamLiveBroadcastPlayer> {};

class TestPlaybackPlayer : public TestStreamPlayer<Velkor::KQCommon::StreamPlaybackPlayer> {
public:
    TestPlaybackPlayer() { m_type = PLAYER_PLAYBACK; }
    int64_t nowMs() override { return clock; }
    int64_t clock = 100000;  // the flow control's clock, moved by the test
};

// The engine's first free port, given back at once.
inline int firstFreePort() {
    unsigned free = 0;
    if (PLAY_GetFreePort(&free) == 0)
        return -1;
    PLAY_CloseStream(static_cast<int>(free));
    return static_cast<int>(free);
}

// Runs `act` once, inside the first listener call named `on`.
class ActingLog : public EventLog {
public:
    ActingLog(const std::string& call, std::function<void()> step) : on(call), act(std::move(step)) {}
    void onPlayerTime(std::string id, long time) override {
        EventLog::onPlayerTime(id, time);
        maybe("time");
    }
    void onFileTime(std::string id, long begin, long end) override {
        EventLog::onFileTime(id, begin, end);
        maybe("filetime");
    }
    std::atomic<bool> acted{false};  // once the step returned

private:
    void maybe(const char* call) {
        if (on != call || begun.exchange(true))
            return;
        act();
        acted = true;
    }
    std::atomic<bool> begun{false};
    std::string on;
    std::function<void()> act;
};

// Waits generously until the first free port is `first` again (the ports
// opened since are all closed); the first free port then.
inline int firstFreePortBecomes(int first) {
    int now = firstFreePort();
    for (int i = 0; i < 400 && now != first; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        now = firstFreePort();
    }
    return now;
}

// Runs `work` on a thread of its own; false when it has not ended within a
// generous bound (a deadlock, not a slow machine: the thread is left to the
// process's end).
inline bool endsInTime(std::function<void()> work) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([work, done] {
        work();
        done->set_value();
    }).detach();
    return ended.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
}

}  // namespace playertest

#pragma once
// Helpers for the session engine tests: the reactor threads, an owner handler
// that records session messages and request texts, a data procedure that
// counts frames per track, and a capture of the client's log lines.

#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/SessionAliveTimer.h"

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/NetThread.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"

#include "FreePort.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace RtspSessionTest {

// The stand-in server's stream: H.264 video as track 0, PCMU sound as track 1.
const char* const kLaunch = "( videotestsrc is-live=true ! video/x-raw,width=160,height=120,framerate=25/1 ! "
                            "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 "
                            "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! mulawenc ! "
                            "rtppcmupay name=pay1 pt=0 )";

// A camera's description of one H.264 track; tests splice attributes in
// after the session head.
inline const std::string kSdpHead = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n";
inline const std::string kSdp = kSdpHead + "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:track0\r\n";

// The alive timers' shared network timer belongs to the pool it was made
// in: a test's pool takes it along when it goes.
struct Reactor {
    Reactor() { ok = ::CreateThreadPool(4, 0) == 0; }
    ~Reactor()
    {
        Velkor::StreamApp::CSessionAliveTimer::destroyNtimer();
        ::DestroyThreadPool();
    }
    bool ok;
};

// The function interface's own start-up, as its callers make it.
struct StartUp {
    StartUp() { ok = ::stream_start_up() == RTSP_CLIENT_OK; }
    ~StartUp()
    {
        if (ok)
            ::stream_clean_up();
    }
    bool ok;
};

inline bool pollFor(const std::function<bool()>& done, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// A TCP port for a peer the test starts; -1 when none is free.
inline int freeTcpPort()
{
    const unsigned short port = TestPorts::FreePort();
    return port != 0 ? port : -1;
}

// Whether a peer started by the test listens on the port, seen without
// connecting to it (some take one connection only).
inline bool waitListening(int port, int seconds)
{
    const std::string command = "ss -ltn 'sport = :" + std::to_string(port) + "'";
    return pollFor([&] {
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buf[1024];
            for (size_t n; (n = std::fread(buf, 1, sizeof(buf), pipe)) > 0;)
                out.append(buf, n);
            ::pclose(pipe);
        }
        return out.find(":" + std::to_string(port)) != std::string::npos;
    }, seconds);
}

// Lives on the heap: the reactor owns handlers until Close().
class Owner : public Velkor::DudEzevorovu::CNetHandler {
public:
    static Owner* make() { return new Owner; }
    static void release(Owner* owner) { owner->Close(); }

    Velkor::StreamApp::CRtspClientSession::RequestObserver observer()
    {
        return Velkor::StreamApp::CRtspClientSession::RequestObserver(&Owner::onText, this);
    }
    int32_t handle_message(int64_t, uint32_t msg, int64_t param) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_messages.emplace_back(msg, param);
        return 0;
    }
    int32_t handle_close(Velkor::DudEzevorovu::CNetHandler*) override
    {
        delete this;
        return 0;
    }
    bool waitFor(uint32_t msg, int seconds = 20)
    {
        return pollFor([&] { return has(msg); }, seconds);
    }
    bool waitForText(const std::function<bool()>& done, int seconds) { return pollFor(done, seconds); }
    bool has(uint32_t msg)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto& m : m_messages)
            if (m.first == msg)
                return true;
        return false;
    }
    // The error codes of every MSG_RTSP_FAIL received.
    std::vector<int64_t> failCodes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<int64_t> out;
        for (auto& m : m_messages)
            if (m.first == Velkor::StreamApp::MSG_RTSP_FAIL)
                out.push_back(m.second);
        return out;
    }
    size_t failures() { return failCodes().size(); }
    size_t countMessages(uint32_t msg)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (auto& m : m_messages)
            n += m.first == msg;
        return n;
    }
    // Request and reply texts that start with the given words.
    size_t count(const std::string& start)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (const std::string& t : m_texts)
            n += t.compare(0, start.size(), start) == 0;
        return n;
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_texts;
    }
    std::string describe()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::ostringstream out;
        for (auto& m : m_messages)
            out << "message " << m.first << " 0x" << std::hex << m.second << std::dec << "\n";
        for (const std::string& t : m_texts)
            out << t.substr(0, t.find("\r\n")) << "\n";
        return out.str();
    }

private:
    Owner() = default;
    ~Owner() override = default;
    void onText(const char* text)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.emplace_back(text);
    }
    std::mutex m_lock;
    std::vector<std::pair<uint32_t, int64_t>> m_messages;
    std::vector<std::string> m_texts;
};

struct Frames {
    std::mutex lock;
    std::map<int, int> perTrack;
    Velkor::StreamApp::CRtspClientSession::DataProc proc()
    {
        return Velkor::StreamApp::CRtspClientSession::DataProc(&Frames::onFrame, this);
    }
    void onFrame(int track, Velkor::StreamRuv::CMediaFrame&)
    {
        std::lock_guard<std::mutex> guard(lock);
        ++perTrack[track];
    }
    // At least `each` frames on two tracks.
    bool waitFor(int each)
    {
        return pollFor(
            [&] {
                std::lock_guard<std::mutex> guard(lock);
                int tracks = 0;
                for (auto& t : perTrack)
                    tracks += t.second >= each;
                return tracks >= 2;
            },
            20);
    }
};

class LogCapture {
public:
    LogCapture()
    {
        instance()->setLevel(0);
        instance()->attachLogproc(Proc(&LogCapture::onLine, this));
    }
    ~LogCapture() { instance()->detachLogproc(Proc(&LogCapture::onLine, this)); }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }
    size_t count(const std::string& part)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (const std::string& l : m_lines)
            n += l.find(part) != std::string::npos;
        return n;
    }

private:
    typedef Velkor::StreamRuv::CPrintLog::LogProc Proc;
    static Velkor::StreamRuv::CPrintLog* instance() { return Velkor::StreamRuv::CPrintLog::instance(); }
    int onLine(const char* line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.emplace_back(line);
        return 0;
    }
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

} // namespace RtspSessionTest

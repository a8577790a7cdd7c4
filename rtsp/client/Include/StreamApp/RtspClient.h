#pragma once
// A small client that stream sources drive: it owns one client session and
// turns play, pause, seek, speed and stop into the session's play and pause
// requests, sent one at a time, each only after the session answered the
// one before. Frames go straight from the session to the frame callback; an
// error is reported once through it (channel -1, empty frame).
#include "StreamApp/RtspClientSession.h"

#include "DudEzevorovu/NetHandler.h"
#include "Infra/Function.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <string>

namespace Velkor {
namespace Infra {
class CTime;
}
namespace StreamApp {

class CRtspClient : public DudEzevorovu::CNetHandler {
public:
    typedef Infra::TFunction2<void, int, StreamRuv::CMediaFrame&> FrameProc;

    enum EventType { EventPlayClock = 0, EventPlaySeconds = 1, EventPlayBytes = 2, EventPause = 3, EventStop = 4 };
    // One queued command, or the stored play range (by value).
    struct EventInfo {
        int32_t type = EventPlaySeconds;
        UtcTime clockStart = {}, clockEnd = {};  // an end of all zeros is open
        float secondsStart = 0.0f, secondsEnd = -1.0f;  // -1 not given
        int64_t byteStart = 0, byteEnd = INT64_MAX;
        float speed = 1.0f;
        bool scale = false;
    };

    static CRtspClient* create(FrameProc frameProc) { return new CRtspClient(frameProc); }
    // Stops frame delivery and closes; the reactor deletes the client.
    void destroy();

    // transport: "RtpOverRtsp" interleaved, "MultiCast", anything else UDP.
    bool start(const std::string& url, const std::string& user, const std::string& password,
               const std::string& transport);
    void stop();
    void Close() override;

    bool play();
    bool pause();
    void setSpeed(float speed);
    bool seekBySeconds(float seconds);
    bool seekByTime(const Infra::CTime& time);
    // Takes effect at the next play request.
    bool seek(int64_t bytePosition);
    float getSpeed();
    int getError();

    void setUserAgent(const std::string& text);
    void setSockBufSize(const ConfigData& config);
    void SetIframe();
    int setOptions(int option, const void* data, int length);
    int SetEncryptConfig(const void* config, int length);

    static void updata_play_event_info(EventInfo& info, float start, float end, float speed, bool scale);
    static void updata_play_event_info(EventInfo& info, const UtcTime& start, const UtcTime& end, float speed,
                                       bool scale);
    static void updata_play_event_info(EventInfo& info, int64_t start, int64_t end, float speed, bool scale);

    int32_t handle_message(int64_t from, uint32_t msg, int64_t param) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    // Gate values: a command is being handed to the session, one (or the
    // connection) is outstanding, the session is ready for the next.
    enum Gate { GateHandingOver = 0, GateOutstanding = 1, GateReady = 2 };
    enum RunState { NotStarted = 0, Started = 1, Stopped = 2 };

    explicit CRtspClient(FrameProc frameProc);
    ~CRtspClient() override;

    void start_session();
    void stop_sequence();
    void push_event(const EventInfo& event);
    // Queues a pause and the stored range when playing (a new range or
    // speed takes effect at once), then handles the queue.
    void replay_if_playing();
    void handle_event();
    // A reply to the command last handed over; under m_mutex. A reply that
    // overtakes the hand-over is kept until the hand-over ends, so the gate
    // cannot fall back to outstanding and hold every later command.
    void session_answered();
    void report_error(int code);
    void set_user_agent(CRtspClientSession* session);
    // Frames pass under their own lock only, so destroy can end delivery.
    void on_frame(int channel, StreamRuv::CMediaFrame& frame);

    std::mutex m_frameMutex;
    FrameProc m_frameProc;
    CRtspClientSession* m_session = nullptr;
    std::string m_url, m_user, m_password, m_userAgent;
    int32_t m_transport = 3;

    std::mutex m_mutex;
    std::list<EventInfo> m_events;
    EventInfo m_range;
    int32_t m_runState = NotStarted;
    bool m_playing = false;
    bool m_sessionPlaying = false;
    bool m_iframePending = false;
    int32_t m_gate = GateOutstanding;
    bool m_answeredDuringHandOver = false;
    int32_t m_lastError = -1;
    ConfigData m_sockBuf = {0, 0};
    int32_t m_pendingParameter = 0;
    bool m_parameterPending = false;
};

} // namespace StreamApp
} // namespace Velkor

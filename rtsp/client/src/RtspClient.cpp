// The event-queue client: commands wait in a queue and reach the session one
// at a time, each after the session answered the previous one.
#include "StreamApp/RtspClient.h"

#include "StreamAppLog.h"

#include "Infra/Error.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "StreamRuv/MediaFrame.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kRtspClientLogPath = "Src/Rtsp/Client/RtspClient";
const int kDataProcId = 0;
const int kErrorChannel = -1;
const int kMethodAll = 10;  // header field for every request
const int kOptionSockBuf = 5;
const int kOptionPacketType = 7;
const int kOptionSetParameter = 10;
} // namespace

CRtspClient::CRtspClient(FrameProc frameProc) : m_frameProc(frameProc) {}

CRtspClient::~CRtspClient() { SALOG(kRtspClientLogPath, SRLOG_INFO, "CRtspClient destroy \n"); }

void CRtspClient::destroy()
{
    {
        std::lock_guard<std::mutex> guard(m_frameMutex);
        m_frameProc = FrameProc();
    }
    Close();
}

int32_t CRtspClient::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return 0;
}

void CRtspClient::updata_play_event_info(EventInfo& info, float start, float end, float speed, bool scale)
{
    info.type = EventPlaySeconds;
    info.secondsStart = start;
    info.secondsEnd = end;
    info.speed = speed;
    info.scale = scale;
}

void CRtspClient::updata_play_event_info(EventInfo& info, const UtcTime& start, const UtcTime& end, float speed,
                                         bool scale)
{
    info.type = EventPlayClock;
    info.clockStart = start;
    info.clockEnd = end;
    info.speed = speed;
    info.scale = scale;
}

void CRtspClient::updata_play_event_info(EventInfo& info, int64_t start, int64_t end, float speed, bool scale)
{
    info.type = EventPlayBytes;
    info.byteStart = start;
    info.byteEnd = end;
    info.speed = speed;
    info.scale = scale;
}

void CRtspClient::set_user_agent(CRtspClientSession* session)
{
    if (!m_userAgent.empty())
        session->setRtspMsgHeadField(kMethodAll, "User-Agent", m_userAgent.c_str(), 'r');
}

bool CRtspClient::start(const std::string& url, const std::string& user, const std::string& password,
                        const std::string& transport)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_session != nullptr) {
        SALOG(kRtspClientLogPath, SRLOG_ERR, "CRtspClient::start already!, url=%s \n", url.c_str());
        return false;
    }
    m_url = url;
    m_user = user;
    m_password = password;
    m_gate = GateHandingOver;
    m_answeredDuringHandOver = false;
    m_transport = transport == "RtpOverRtsp" ? 1 : transport == "MultiCast" ? 2 : 0;
    m_session = CRtspClientSession::create(m_transport, false);
    if (m_session == nullptr) {
        SALOG(kRtspClientLogPath, SRLOG_ERR, "CRtspClient::start, create session failed. \n");
        return false;
    }
    set_user_agent(m_session);
    m_session->setConfig(kOptionSockBuf, &m_sockBuf, sizeof(m_sockBuf));
    m_events.push_back(m_range);
    start_session();
    m_lastError = -1;
    return m_runState == Started && m_playing && m_gate != GateHandingOver;
}

// Under m_mutex.
void CRtspClient::start_session()
{
    if (m_session == nullptr)
        m_session = CRtspClientSession::create(m_transport, false);
    if (m_session == nullptr)
        return;
    m_session->setAuthorization(m_user.c_str(), m_password.c_str());
    const int result = m_session->init(m_url.c_str(), long(GetID()), 0, true, CRtspClientSession::RequestObserver());
    if (result < 0) {
        SALOG(kRtspClientLogPath, SRLOG_ERR, "CRtspClient start failured!!! error(%d)\n", result);
        m_session->close();
        m_session = nullptr;
        return;
    }
    m_runState = Started;
    m_playing = true;
    m_gate = GateOutstanding;
}

void CRtspClient::stop()
{
    SALOG(kRtspClientLogPath, SRLOG_INFO, "stop_session \n");
    stop_sequence();
}

void CRtspClient::Close()
{
    stop_sequence();
    CNetHandler::Close();
}

void CRtspClient::stop_sequence()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_runState == Stopped)
            return;
        m_runState = Stopped;
        m_playing = false;
        m_sessionPlaying = false;
    }
    EventInfo stop;
    stop.type = EventStop;
    push_event(stop);
    handle_event();
}

void CRtspClient::push_event(const EventInfo& event)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (event.type == EventStop)
        m_events.clear();
    m_events.push_back(event);
}

bool CRtspClient::play()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_playing || m_runState != Started)
            return false;
        m_playing = true;
        m_events.push_back(m_range);
    }
    handle_event();
    return true;
}

bool CRtspClient::pause()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_playing)
            return false;
        m_playing = false;
        // No start: the server goes on where it paused.
        updata_play_event_info(m_range, -1.0f, -1.0f, m_range.speed, false);
        EventInfo pause;
        pause.type = EventPause;
        m_events.push_back(pause);
    }
    handle_event();
    return true;
}

void CRtspClient::replay_if_playing()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_playing)
            return;
        EventInfo pause;
        pause.type = EventPause;
        m_events.push_back(pause);
        m_events.push_back(m_range);
    }
    handle_event();
}

void CRtspClient::setSpeed(float speed)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        updata_play_event_info(m_range, -1.0f, -1.0f, speed, false);
    }
    replay_if_playing();
}

bool CRtspClient::seekBySeconds(float seconds)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        updata_play_event_info(m_range, seconds, -1.0f, m_range.speed, false);
    }
    replay_if_playing();
    return true;
}

bool CRtspClient::seekByTime(const Infra::CTime& time)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const UtcTime start = {time.year, time.month, time.day, time.hour, time.minute, time.second, 0};
        updata_play_event_info(m_range, start, UtcTime(), m_range.speed, false);
    }
    replay_if_playing();
    return true;
}

bool CRtspClient::seek(int64_t bytePosition)
{
    bool playing;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        updata_play_event_info(m_range, bytePosition, INT64_MAX, m_range.speed, false);
        playing = m_playing;
    }
    if (playing)
        handle_event();
    return true;
}

float CRtspClient::getSpeed()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_range.speed;
}

int CRtspClient::getError()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_lastError;
}

void CRtspClient::setUserAgent(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_userAgent = text;
    if (m_session != nullptr)
        set_user_agent(m_session);
}

void CRtspClient::setSockBufSize(const ConfigData& config)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_sockBuf = config;
}

void CRtspClient::SetIframe()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_session != nullptr && m_sessionPlaying)
        m_session->setIFrame();
    else
        m_iframePending = true;
}

int CRtspClient::setOptions(int option, const void* data, int length)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    switch (option) {
    case kOptionPacketType:
        if (data == nullptr || length == 0) {
            SALOG(kRtspClientLogPath, SRLOG_ERR, "input para(%p, %d) is invlid for setPacketType\n", data, length);
            return -1;
        }
        if (m_session == nullptr) {
            SALOG(kRtspClientLogPath, SRLOG_ERR, "m_session == NULL \n");
            return -1;
        }
        m_session->setConfig(kOptionPacketType, data, length);
        return 0;
    case kOptionSetParameter:
        if (m_session != nullptr && m_sessionPlaying) {
            m_session->setConfig(kOptionSetParameter, data, length);
            return 0;
        }
        if (data == nullptr || length != int(sizeof(int32_t))) {
            SALOG(kRtspClientLogPath, SRLOG_ERR, "invalid parameters ptr(%p), len(%d, %d)", data, length, int(sizeof(int32_t)));
            return -2;
        }
        SALOG(kRtspClientLogPath, SRLOG_INFO, "status[%d], session[%p] invalid\n", int(m_sessionPlaying),
              static_cast<void*>(m_session));
        std::memcpy(&m_pendingParameter, data, sizeof(m_pendingParameter));
        m_parameterPending = true;
        return 0;
    default:
        SALOG(kRtspClientLogPath, SRLOG_ERR, "do not support option = %d\n", option);
        return -1;
    }
}

int CRtspClient::SetEncryptConfig(const void*, int) { return -1; }

namespace {
RangeInfo range_of(const CRtspClient::EventInfo& event)
{
    RangeInfo range;
    switch (event.type) {
    case CRtspClient::EventPlayClock:
        range.kind = RangeInfo::clock;
        range.u.clock.start = event.clockStart;
        range.u.clock.end = event.clockEnd;
        break;
    case CRtspClient::EventPlaySeconds:
        range.kind = RangeInfo::npt;
        range.u.npt.start = event.secondsStart;
        range.u.npt.end = event.secondsEnd;
        break;
    default:
        range.kind = RangeInfo::byte;
        range.u.byte.start = uint64_t(event.byteStart);
        range.u.byte.end = uint64_t(event.byteEnd);
        break;
    }
    return range;
}
} // namespace

void CRtspClient::handle_event()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_session == nullptr || m_events.empty())
        return;
    const EventInfo event = m_events.front();
    if (event.type == EventStop) {
        m_events.pop_front();
        // Another thread may be handing a command to the session right now.
        for (int pass = 1; m_gate == GateHandingOver; ++pass) {
            lock.unlock();
            Infra::CThread::sleep(100);
            lock.lock();
            if (pass % 10 == 0)
                SALOG(kRtspClientLogPath, SRLOG_WARN, "handle_event time out \n");
        }
        m_gate = GateHandingOver;
        CRtspClientSession* session = m_session;
        m_session = nullptr;
        lock.unlock();
        if (session != nullptr) {
            session->detachDataProc(kDataProcId);
            session->close();
        }
        lock.lock();
        m_gate = GateOutstanding;
        return;
    }
    if (m_gate != GateReady || m_runState == Stopped)
        return;
    m_events.pop_front();
    m_gate = GateHandingOver;
    CRtspClientSession* session = m_session;
    lock.unlock();
    switch (event.type) {
    case EventPlayClock:
    case EventPlaySeconds:
    case EventPlayBytes:
        session->setPlayInfo(range_of(event), event.speed, event.scale);
        session->play(-1);
        break;
    case EventPause: session->pause(); break;
    default: SALOG(kRtspClientLogPath, SRLOG_WARN, "event_type error event_type:%d\n", event.type); break;
    }
    lock.lock();
    if (!m_answeredDuringHandOver) {
        m_gate = GateOutstanding;
        return;
    }
    // The answer came before the hand-over ended; the next command goes now.
    m_answeredDuringHandOver = false;
    m_gate = GateReady;
    lock.unlock();
    handle_event();
}

void CRtspClient::session_answered()
{
    if (m_gate == GateHandingOver)
        m_answeredDuringHandOver = true;
    else
        m_gate = GateReady;
}

void CRtspClient::report_error(int code)
{
    SALOG(kRtspClientLogPath, SRLOG_INFO, "report_error, error=%d \n", code);
    std::lock_guard<std::mutex> frames(m_frameMutex);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_frameProc.empty() || m_lastError != -1)
            return;
        m_lastError = code;
    }
    Infra::setLastError(code);
    CMediaFrame empty;
    m_frameProc(kErrorChannel, empty);
}

int32_t CRtspClient::handle_message(int64_t, uint32_t msg, int64_t param)
{
    switch (msg) {
    case MSG_RTSP_FAIL:
    case MSG_RTSP_FINISH:
        if (msg == MSG_RTSP_FAIL)
            SALOG(kRtspClientLogPath, SRLOG_ERR, "MSG_RTSP_FAIL \n");
        else
            SALOG(kRtspClientLogPath, SRLOG_INFO, "MSG_RTSP_FINISH \n");
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_gate = GateReady;
            m_playing = false;
            m_sessionPlaying = false;
        }
        stop_sequence();
        report_error(int(param));
        break;
    case MSG_RTSP_READY: {
        std::lock_guard<std::mutex> guard(m_mutex);
        session_answered();
        if (m_session != nullptr && m_runState != Stopped)
            m_session->attachDataProc(kDataProcId, CRtspClientSession::DataProc(&CRtspClient::on_frame, this));
        SALOG(kRtspClientLogPath, SRLOG_DEBUG, "MSG_RTSP_READY \n");
    }
        handle_event();
        break;
    case MSG_RTSP_PAUSE:
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            session_answered();
        }
        handle_event();
        break;
    case MSG_RTSP_PLAY:
        SALOG(kRtspClientLogPath, SRLOG_DEBUG, "MSG_RTSP_PLAY \n");
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            session_answered();
            m_sessionPlaying = true;
            if (m_iframePending && m_session != nullptr) {
                m_session->setIFrame();
                m_iframePending = false;
            }
            if (m_parameterPending && m_session != nullptr) {
                m_session->setConfig(kOptionSetParameter, &m_pendingParameter, sizeof(m_pendingParameter));
                m_parameterPending = false;
            }
        }
        handle_event();
        break;
    default: break;
    }
    return 0;
}

void CRtspClient::on_frame(int channel, CMediaFrame& frame)
{
    std::lock_guard<std::mutex> guard(m_frameMutex);
    if (!m_frameProc.empty())
        m_frameProc(channel, frame);
}

} // namespace StreamApp
} // namespace Velkor

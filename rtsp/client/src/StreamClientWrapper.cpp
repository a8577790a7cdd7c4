// The function interface of the RTSP client and the handler behind each handle.
#include "StreamClientWrapper.h"

#include "RtspText.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspClientStartUp.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/SdpParser.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kStreamClientWrapperLogPath = "Src/Rtsp/Client/StreamClientWrapper";
const int kWrapperDataProcId = 0;
} // namespace

CRtspClientWrapper::CRtspClientWrapper(rtsp_frame_proc frameProc, rtsp_state_proc stateProc, stream_type type,
                                       void* user)
    : m_stateProc(stateProc), m_type(type), m_user(user), m_frameProc(frameProc)
{
}

CRtspClientSession* CRtspClientWrapper::createSession(conn_type conn)
{
    switch (conn) {
    case RTSP_CLIENT_CONN_TCP: return CRtspClientSession::create(1, false);
    case RTSP_CLIENT_CONN_UDP: return CRtspClientSession::create(0, false);
    case RTSP_CLIENT_CONN_TCP_RTP: return CRtspClientSession::create(1, true);
    case RTSP_CLIENT_CONN_QX_RTP_TCP: {
        CRtspClientSession* session = CRtspClientSession::create(1, false);
        const int32_t privateTransport = 9;
        if (session != nullptr)
            session->setConfig(7, &privateTransport, sizeof(privateTransport));
        return session;
    }
    default: return nullptr;
    }
}

int CRtspClientWrapper::startRtspClient(const char* url, int sock, conn_type conn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (url == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "param is error!this: %p\n", static_cast<void*>(this));
        return -1;
    }
    if (m_session == nullptr) {
        m_session = createSession(conn);
        if (m_session == nullptr) {
            SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "param is error!this: %p\n", static_cast<void*>(this));
            return -1;
        }
        if (!m_userAgent.empty())
            m_session->setRtspMsgHeadField(RTSP_METHOD_UNKNOWN, "User-Agent", m_userAgent.c_str(), 'r');
        if (!m_connectInfo.empty())
            m_session->setRtspMsgHeadField(RTSP_METHOD_UNKNOWN, "Connect-Type", m_connectInfo.c_str(), 'r');
        // A protection setting that cannot be applied must not leave the
        // stream unprotected.
        if (!m_encrypt.empty() && m_session->setConfig(4, m_encrypt.data(), int(m_encrypt.size())) != 0) {
            m_session->close();
            m_session = nullptr;
            SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "param is error!this: %p\n", static_cast<void*>(this));
            return -1;
        }
    }
    if (m_type == RTSP_CLIENT_STREAM_TALK_BACK)
        m_session->setConfig(3, nullptr, 0);
    if (m_session->init(url, long(GetID()), sock, true, CRtspClientSession::RequestObserver()) != 0) {
        m_session->close();
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "m_client: %p start failed!this: %p\n", static_cast<void*>(m_session),
              static_cast<void*>(this));
        m_session = nullptr;
        return -1;
    }
    return 0;
}

int CRtspClientWrapper::play(const rtsp_play_param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_session == nullptr)
        return -1;
    RangeInfo range;
    if (param.start >= 0 && !std::isnan(param.start)) {
        range.kind = RangeInfo::npt;
        range.u.npt.start = param.start;
        range.u.npt.end = param.end > 0 ? double(param.end) : -1.0;
    } else {
        range.kind = RangeInfo::none;
    }
    m_session->setPlayInfo(range, param.speed, param.use_scale != 0);
    return m_session->play(-1);
}

void CRtspClientWrapper::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_session != nullptr)
        m_session->pause();
}

int CRtspClientWrapper::setup(int mediaIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session == nullptr ? -1 : m_session->setSetupInfo(mediaIndex);
}

void CRtspClientWrapper::setUserAgent(const char* text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userAgent = text == nullptr ? "" : text;
}

void CRtspClientWrapper::setConnectInfo(const char* text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectInfo = text == nullptr ? "" : text;
}

void CRtspClientWrapper::setEncrypt(const void* data, int size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_encrypt.clear();
    if (data != nullptr && size > 0)
        m_encrypt.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
}

void CRtspClientWrapper::putAudio(const char* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_session == nullptr || !m_playing || data == nullptr || length <= 0)
        return;
    CMediaFrame frame(unsigned(length), CMediaFrame::memPacket);
    if (!frame.valid())
        return;
    frame.putBuffer(const_cast<char*>(data), unsigned(length));
    m_session->put(frame);
}

int CRtspClientWrapper::mediaTotal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSdpParser* sdp = m_session != nullptr ? m_session->getSdpParser() : nullptr;
    return sdp == nullptr ? -1 : sdp->getMediaTotal();
}

int CRtspClientWrapper::mediaInfo(int index, int info[2])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSdpParser* sdp = m_session != nullptr ? m_session->getSdpParser() : nullptr;
    if (sdp == nullptr || info == nullptr)
        return -1;
    if (index < 0 || index >= sdp->getMediaTotal()) {
        info[0] = RTSP_CLIENT_MEDIA_OTHER;
        info[1] = RTSP_CLIENT_DIRECTION_NONE;
        return 0;
    }
    // By the parser's audio, video, text, application, message, none.
    static const int kKinds[] = {RTSP_CLIENT_MEDIA_AUDIO, RTSP_CLIENT_MEDIA_VIDEO,       RTSP_CLIENT_MEDIA_OTHER,
                                 RTSP_CLIENT_MEDIA_APPLICATION, RTSP_CLIENT_MEDIA_OTHER, RTSP_CLIENT_MEDIA_OTHER};
    const int kind = sdp->getMediaTypeByIndex(index);
    info[0] = kind >= 0 && kind <= 5 ? kKinds[kind] : RTSP_CLIENT_MEDIA_OTHER;
    // By the parser's sendrecv, sendonly, recvonly, none.
    static const int kDirections[] = {RTSP_CLIENT_DIRECTION_SENDRECV, RTSP_CLIENT_DIRECTION_SENDONLY,
                                      RTSP_CLIENT_DIRECTION_RECVONLY, RTSP_CLIENT_DIRECTION_NONE};
    const int direction = sdp->getSendRecvAttr(index);
    info[1] = direction >= 0 && direction <= 3 ? kDirections[direction] : RTSP_CLIENT_DIRECTION_NONE;
    return 0;
}

const char* CRtspClientWrapper::sdpInfo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_session == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "sdpparser is null!\n");
        return nullptr;
    }
    CSdpParser* sdp = m_session->getSdpParser();
    const char* text = sdp != nullptr ? sdp->getStream() : nullptr;
    if (text == nullptr)
        return nullptr;
    m_sdpText = text;
    return m_sdpText.c_str();
}

void CRtspClientWrapper::onData(int, CMediaFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_frameProc != nullptr)
        m_frameProc(reinterpret_cast<const char*>(frame.getBuffer()), int(frame.size()), m_user);
}

int32_t CRtspClientWrapper::handle_message(int64_t, uint32_t msg, int64_t param)
{
    int state = 0;
    rtsp_state_proc proc;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (msg == MSG_RTSP_PLAY)
            m_playing = true;
        if (msg == MSG_RTSP_READY && m_session != nullptr)
            m_session->attachDataProc(kWrapperDataProcId, CRtspClientSession::DataProc(&CRtspClientWrapper::onData, this));
        switch (msg) {
        case MSG_RTSP_FAIL:
            state = param == RTSP_ERR_ADAPTER       ? RTSP_CLIENT_STATE_PROTECTION_FAILED
                    : param == RTSP_ERR_UNAVAILABLE ? RTSP_CLIENT_STATE_UNAVAILABLE
                                                    : RTSP_CLIENT_STATE_FAILED;
            break;
        case MSG_RTSP_READY: state = RTSP_CLIENT_STATE_READY; break;
        case MSG_RTSP_AUTH_FAIL: state = RTSP_CLIENT_STATE_AUTH_REFUSED; break;
        case MSG_RTSP_PLAY: state = RTSP_CLIENT_STATE_PLAYING; break;
        case MSG_RTSP_FINISH: state = RTSP_CLIENT_STATE_ENDED; break;
        case MSG_RTSP_PAUSE: state = RTSP_CLIENT_STATE_PAUSED; break;
        case MSG_RTSP_USRMSG: state = RTSP_CLIENT_STATE_USER + int(param); break;
        default: return 0;
        }
        proc = m_stateProc;
    }
    if (proc != nullptr)
        proc(state, m_user);
    return 0;
}

void CRtspClientWrapper::Close()
{
    {
        std::lock_guard<std::mutex> data(m_dataMutex);
        m_frameProc = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_playing = false;
        m_stateProc = nullptr;
        if (m_session != nullptr) {
            m_session->detachDataProc(kWrapperDataProcId);
            m_session->close();
            m_session = nullptr;
        }
    }
    CNetHandler::Close();
}

int32_t CRtspClientWrapper::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

using Velkor::StreamApp::CRtspClientWrapper;

// The handle record; the wrapper frees itself after stream_close.
struct rtsp_client_handle {
    CRtspClientWrapper* wrapper;
    rtsp_client_cb callbacks;
    rtsp_start_param start;
    bool library;  // made by the library's own users, under their start-up count
};

namespace {

using Velkor::StreamRuv::SRLOG_ERR;
const char* const kStreamClientWrapperLogPath = "Src/Rtsp/Client/StreamClientWrapper";

// Handles alive now: a null, destroyed or foreign pointer is refused. The
// start-up counts are read and changed under the same lock, so a handle is
// made only while its count holds, and the clean-up of the last start-up
// sees every handle of that count.
std::mutex& handlesMutex()
{
    static std::mutex m;
    return m;
}
std::set<rtsp_client_handle*>& handles()
{
    static std::set<rtsp_client_handle*> set;
    return set;
}

// Start-ups in force: the C callers' (stream_start_up) and the library's own
// users' (startUpForLibrary), each holding the network threads.
unsigned g_callerStartUps = 0;
unsigned g_libraryStartUps = 0;
unsigned& startUps(bool library) { return library ? g_libraryStartUps : g_callerStartUps; }

// The wrapper of a live, not yet closed handle; null (logged) otherwise.
CRtspClientWrapper* wrapperOf(rtsp_client_handle* handle)
{
    {
        std::lock_guard<std::mutex> lock(handlesMutex());
        if (handle != nullptr && handles().count(handle) != 0 && handle->wrapper != nullptr)
            return handle->wrapper;
    }
    SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "handler is null!\n");
    return nullptr;
}

// The network threads the sessions run on, held once per start-up in force.
const unsigned kNetworkThreads = 4;

// Start-ups and clean-ups run one at a time: the pool starts and stops
// under it. Never taken by a session's call or a callback.
std::mutex& startUpMutex()
{
    static std::mutex m;
    return m;
}

int startUp(bool library)
{
    std::lock_guard<std::mutex> lock(startUpMutex());
    if (Velkor::DudEzevorovu::CNetThread::CreateThreadPool(kNetworkThreads, false) != 0) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "the network threads could not start\n");
        return RTSP_CLIENT_START_UP_FAILED;
    }
    // The components a session creates stay registered for the process.
    static std::once_flag registered;
    std::call_once(registered, [] { Velkor::StreamApp::initStreamAppComponentLibrary(); });
    std::lock_guard<std::mutex> counts(handlesMutex());
    ++startUps(library);
    return RTSP_CLIENT_OK;
}

int cleanUp(bool library)
{
    std::lock_guard<std::mutex> lock(startUpMutex());
    {
        std::lock_guard<std::mutex> counts(handlesMutex());
        unsigned& count = startUps(library);
        if (count == 0)
            return RTSP_CLIENT_NOT_STARTED_UP;
        // The last clean-up would stop the threads under sessions that still
        // run (and wait for them for ever): it is refused instead.
        if (count == 1)
            for (const rtsp_client_handle* h : handles())
                if (h->library == library && h->wrapper != nullptr) {
                    SALOG(kStreamClientWrapperLogPath, SRLOG_ERR,
                          "clean-up refused: a handle is not closed yet\n");
                    return RTSP_CLIENT_SESSIONS_OPEN;
                }
        --count;
    }
    Velkor::DudEzevorovu::CNetThread::DestroyThreadPool();
    return RTSP_CLIENT_OK;
}

rtsp_client_handle* createHandler(const rtsp_client_cb* callbacks, void* user, bool library)
{
    if (callbacks == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "param is null!\n");
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(handlesMutex());
    if (startUps(library) == 0) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "no start-up in force: call stream_start_up first\n");
        return nullptr;
    }
    rtsp_client_handle* handle = new rtsp_client_handle();
    handle->callbacks = *callbacks;
    handle->library = library;
    handle->wrapper = new CRtspClientWrapper(callbacks->frame_proc, callbacks->state_proc, callbacks->type, user);
    handles().insert(handle);
    return handle;
}

} // namespace

int Velkor::StreamApp::startUpForLibrary() { return startUp(true); }
int Velkor::StreamApp::cleanUpForLibrary() { return cleanUp(true); }
rtsp_client_handle* Velkor::StreamApp::createLibraryHandler(const rtsp_client_cb* callbacks, void* user)
{
    return createHandler(callbacks, user, true);
}

int stream_start_up(void) { return startUp(false); }
int stream_clean_up(void) { return cleanUp(false); }

rtsp_client_handle* create_handler(const rtsp_client_cb* callbacks, void* user)
{
    return createHandler(callbacks, user, false);
}

int stream_start(rtsp_client_handle* handle, const rtsp_start_param* param)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr || param == nullptr)
        return RTSP_CLIENT_ERROR;
    {
        std::lock_guard<std::mutex> lock(handlesMutex());
        if (startUps(handle->library) == 0) {
            SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "no start-up in force: call stream_start_up first\n");
            return RTSP_CLIENT_NOT_STARTED_UP;
        }
    }
    handle->start = *param;
    handle->start.url[sizeof(handle->start.url) - 1] = 0;
    if (wrapper->startRtspClient(handle->start.url, param->sock, param->conn) != 0) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "start client failed! url: %s\n",
              Velkor::StreamApp::RtspText::withoutCredentials(handle->start.url).c_str());
        return RTSP_CLIENT_ERROR;
    }
    return RTSP_CLIENT_OK;
}

int stream_play(rtsp_client_handle* handle, const rtsp_play_param* param)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr || param == nullptr ? RTSP_CLIENT_ERROR : wrapper->play(*param);
}

void stream_pause(rtsp_client_handle* handle)
{
    if (CRtspClientWrapper* wrapper = wrapperOf(handle))
        wrapper->pause();
}

int stream_setup(rtsp_client_handle* handle, int mediaIndex)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr ? RTSP_CLIENT_ERROR : wrapper->setup(mediaIndex);
}

int set_user_agent(rtsp_client_handle* handle, const char* text)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return RTSP_CLIENT_ERROR;
    wrapper->setUserAgent(text);
    return RTSP_CLIENT_OK;
}

int set_connectInfo(rtsp_client_handle* handle, const char* text)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return RTSP_CLIENT_ERROR;
    wrapper->setConnectInfo(text);
    return RTSP_CLIENT_OK;
}

int set_encrypt(rtsp_client_handle* handle, const void* data, int size)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return RTSP_CLIENT_ERROR;
    wrapper->setEncrypt(data, size);
    return RTSP_CLIENT_OK;
}

void put_audio(rtsp_client_handle* handle, const char* data, int length)
{
    if (CRtspClientWrapper* wrapper = wrapperOf(handle))
        wrapper->putAudio(data, length);
}

int stream_close(rtsp_client_handle* handle)
{
    // Taken away under the lock: of two closes at once, one closes.
    CRtspClientWrapper* wrapper = nullptr;
    {
        std::lock_guard<std::mutex> lock(handlesMutex());
        if (handle != nullptr && handles().count(handle) != 0)
            std::swap(wrapper, handle->wrapper);
    }
    if (wrapper == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "handler is null!\n");
        return RTSP_CLIENT_ERROR;
    }
    wrapper->Close();
    return RTSP_CLIENT_OK;
}

void destroy_handler(rtsp_client_handle* handle)
{
    {
        std::lock_guard<std::mutex> lock(handlesMutex());
        if (handle == nullptr || handles().erase(handle) == 0) {
            SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "handler is null!\n");
            return;
        }
    }
    delete handle;
}

int stream_getMediaTotal(rtsp_client_handle* handle)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr ? RTSP_CLIENT_ERROR : wrapper->mediaTotal();
}

int stream_getMediaInfoByIndex(rtsp_client_handle* handle, int index, int info[2])
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr ? RTSP_CLIENT_ERROR : wrapper->mediaInfo(index, info);
}

const char* stream_getSdpInfo(rtsp_client_handle* handle)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "client is null!\n");
        return nullptr;
    }
    return wrapper->sdpInfo();
}

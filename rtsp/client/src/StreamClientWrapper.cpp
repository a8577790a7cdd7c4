// The function interface of the RTSP client and the handler behind each handle.
#include "StreamClientWrapper.h"

#include "RtspText.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/SdpParser.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <set>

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
    case 0: return CRtspClientSession::create(1, false);
    case 1: return CRtspClientSession::create(0, false);
    case 3: return CRtspClientSession::create(1, true);
    case 4: {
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
    if (m_type == 2)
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
        info[0] = info[1] = 3;
        return 0;
    }
    static const int kKinds[] = {1, 0, 3, 2, 3, 3};  // by the parser's audio, video, text, application, message, none
    const int kind = sdp->getMediaTypeByIndex(index);
    info[0] = kind >= 0 && kind <= 5 ? kKinds[kind] : 3;
    static const int kDirections[] = {0, 2, 1, 3};  // sendrecv, sendonly, recvonly, none
    const int direction = sdp->getSendRecvAttr(index);
    info[1] = direction >= 0 && direction <= 3 ? kDirections[direction] : 3;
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
            state = param == RTSP_ERR_ADAPTER ? 7 : param == RTSP_ERR_UNAVAILABLE ? 99 : 1;
            break;
        case MSG_RTSP_READY: state = 2; break;
        case MSG_RTSP_AUTH_FAIL: state = 3; break;
        case MSG_RTSP_PLAY: state = 4; break;
        case MSG_RTSP_FINISH: state = 5; break;
        case MSG_RTSP_PAUSE: state = 6; break;
        case MSG_RTSP_USRMSG: state = 100 + int(param); break;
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
};

namespace {

using Velkor::StreamRuv::SRLOG_ERR;
const char* const kStreamClientWrapperLogPath = "Src/Rtsp/Client/StreamClientWrapper";

// Handles alive now: a null, destroyed or foreign pointer is refused.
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

// The network threads the sessions run on, started once per stream_start_up
// not yet cleaned up. A clean-up without its start-up (the cloud SDK's
// talker calls one) leaves threads that others started alone.
const unsigned kNetworkThreads = 4;

std::mutex& startUpMutex()
{
    static std::mutex m;
    return m;
}
unsigned g_startUps = 0;

} // namespace

int stream_start_up(void)
{
    std::lock_guard<std::mutex> lock(startUpMutex());
    Velkor::DudEzevorovu::CNetThread::CreateThreadPool(kNetworkThreads, false);
    ++g_startUps;
    // The components a session creates stay registered for the process.
    static std::once_flag registered;
    std::call_once(registered, [] { Velkor::StreamApp::initStreamAppComponentLibrary(); });
    return 0;
}

int stream_clean_up(void)
{
    std::lock_guard<std::mutex> lock(startUpMutex());
    if (g_startUps == 0)
        return 0;
    --g_startUps;
    Velkor::DudEzevorovu::CNetThread::DestroyThreadPool();
    return 0;
}

rtsp_client_handle* create_handler(const rtsp_client_cb* callbacks, void* user)
{
    if (callbacks == nullptr) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "param is null!\n");
        return nullptr;
    }
    rtsp_client_handle* handle = new rtsp_client_handle();
    handle->callbacks = *callbacks;
    handle->wrapper = new CRtspClientWrapper(callbacks->frame_proc, callbacks->state_proc, callbacks->type, user);
    std::lock_guard<std::mutex> lock(handlesMutex());
    handles().insert(handle);
    return handle;
}

int stream_start(rtsp_client_handle* handle, const rtsp_start_param* param)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr || param == nullptr)
        return -1;
    handle->start = *param;
    handle->start.url[sizeof(handle->start.url) - 1] = 0;
    if (wrapper->startRtspClient(handle->start.url, param->sock, param->conn) != 0) {
        SALOG(kStreamClientWrapperLogPath, SRLOG_ERR, "start client failed! url: %s\n",
              Velkor::StreamApp::RtspText::withoutCredentials(handle->start.url).c_str());
        return -1;
    }
    return 0;
}

int stream_play(rtsp_client_handle* handle, const rtsp_play_param* param)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr || param == nullptr ? -1 : wrapper->play(*param);
}

void stream_pause(rtsp_client_handle* handle)
{
    if (CRtspClientWrapper* wrapper = wrapperOf(handle))
        wrapper->pause();
}

int stream_setup(rtsp_client_handle* handle, int mediaIndex)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr ? -1 : wrapper->setup(mediaIndex);
}

int set_user_agent(rtsp_client_handle* handle, const char* text)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return -1;
    wrapper->setUserAgent(text);
    return 0;
}

int set_connectInfo(rtsp_client_handle* handle, const char* text)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return -1;
    wrapper->setConnectInfo(text);
    return 0;
}

int set_encrypt(rtsp_client_handle* handle, const void* data, int size)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return -1;
    wrapper->setEncrypt(data, size);
    return 0;
}

void put_audio(rtsp_client_handle* handle, const char* data, int length)
{
    if (CRtspClientWrapper* wrapper = wrapperOf(handle))
        wrapper->putAudio(data, length);
}

int stream_close(rtsp_client_handle* handle)
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    if (wrapper == nullptr)
        return -1;
    {
        std::lock_guard<std::mutex> lock(handlesMutex());
        handle->wrapper = nullptr;
    }
    wrapper->Close();
    return 0;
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
    return wrapper == nullptr ? -1 : wrapper->mediaTotal();
}

int stream_getMediaInfoByIndex(rtsp_client_handle* handle, int index, int info[2])
{
    CRtspClientWrapper* wrapper = wrapperOf(handle);
    return wrapper == nullptr ? -1 : wrapper->mediaInfo(index, info);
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

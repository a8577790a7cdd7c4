#include "RtspOverHttpSession.h"

#include "ServerLog.h"
#include "UrlMask.h"

#include "DudEzevorovu/NetHandler.h"
#include "StreamRuv/MediaFrame.h"

#include <cerrno>
#include <cstring>
#include <strings.h>

#define RUVLOG_PATH "Rtsp/Server/RtspOverHttpSession"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kPostRead = 2047;
} // namespace

// Reads one POST connection for its session. It never ends itself: whoever
// takes it out of the session (a POST connection replacing it, the session's
// end) stops it, once, and the reactor deletes it after its last call. A
// reader that ended itself could be freed while a replacing POST still
// meant to stop it.
class CTunnelPostReader : public DudEzevorovu::CNetHandler {
public:
    CTunnelPostReader(CRtspOverHttpSession* session, const CRtspOverHttpSession::SockPtr& sock)
        : m_session(session), m_sock(sock)
    {
    }
    bool start() { return RegisterSock(*m_sock, DudEzevorovu::NET_READ_MASK) == 0; }
    void stop()
    {
        RemoveSock(*m_sock);
        Close();
    }

    int32_t handle_input(int fd) override
    {
        if (fd != m_sock->GetHandle()) {
            return 0;
        }
        char data[kPostRead];
        const int n = m_sock->Recv(data, sizeof data);
        if (n == 0) {
            return 0;
        }
        if (n < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_post_stream Recv -1,errno=%d\n", errno);
            RemoveSock(*m_sock);
            m_session->onPostClosed();
            return 0;
        }
        if (!m_session->onPostData(data, n)) {
            RemoveSock(*m_sock);
        }
        return 0;
    }
    int32_t handle_close(DudEzevorovu::CNetHandler*) override
    {
        delete this;
        return -1;
    }

private:
    CRtspOverHttpSession* m_session;
    CRtspOverHttpSession::SockPtr m_sock;
};

CRtspOverHttpSession::CRtspOverHttpSession(IRtspSessionManager* sessions, const TunnelCookiesPtr& cookies,
                                           const std::string& cookie)
    : CRtspRuvSession(sessions), m_cookies(cookies), m_cookie(cookie)
{
}

CRtspOverHttpSession::~CRtspOverHttpSession()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy RtspOverHttpsession \n");
}

int CRtspOverHttpSession::init(SockPtr& getSock, SockPtr& postSock, const char* body, int len)
{
    if (!getSock || !postSock || body == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter.\n");
        on_session_exit(true);
        return -1;
    }
    Memory::TSharedPtr<DudEzevorovu::CSock> sock(getSock);
    // Replies and media leave on the GET connection; whatever the client
    // writes there is framed as on a plain connection.
    if (CRtspRuvSession::init(sock, "", 0, nullptr) < 0) {
        return -1;
    }
    if (!readPostStream(postSock, body, len)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parse request failed ! request msg(%d)\n", len);
        on_session_exit(true);
        return -1;
    }
    return 0;
}

int CRtspOverHttpSession::setPostStream(SockPtr& postSock, const char* body, int len)
{
    if (!postSock || body == nullptr || exitState() != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set Post Stream failed, invalid param or session ended\n");
        return -1;
    }
    if (!readPostStream(postSock, body, len)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parse base64 request failed\n");
        return -1;
    }
    return 0;
}

bool CRtspOverHttpSession::readPostStream(SockPtr& postSock, const char* body, int len)
{
    if (len > 0 && !onPostData(body, len)) {
        return false;
    }
    // The reader being replaced is taken out and stopped before the new one
    // reads, so the two streams never mix. The new one is started before the
    // session knows it: a session ending meanwhile stops only what it holds,
    // and this reader is then stopped here.
    CTunnelPostReader* previous;
    {
        Infra::CGuard guard(m_post_mutex);
        if (m_post_closed) {
            return false;
        }
        previous = m_post_reader;
        m_post_reader = nullptr;
    }
    if (previous != nullptr) {
        previous->stop();
    }
    auto* reader = new CTunnelPostReader(this, postSock);
    if (!reader->start()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "register post stream failed\n");
        reader->stop();
        return false;
    }
    CTunnelPostReader* other = nullptr;
    bool closed;
    {
        Infra::CGuard guard(m_post_mutex);
        closed = m_post_closed;
        if (!closed) {
            other = m_post_reader;
            m_post_reader = reader;
        }
    }
    if (closed) {
        reader->stop();
        return false;
    }
    if (other != nullptr) {  // POST connections are paired one at a time: none
        other->stop();
    }
    return true;
}

bool CRtspOverHttpSession::onPostData(const char* data, int len)
{
    Infra::CGuard guard(m_decode_mutex);
    bool ok = m_decoder.append(data, size_t(len));
    if (!ok) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "request is too long ,will overflow the recv buf \n");
    }
    for (std::string request; ok && m_decoder.next(request);) {
        StreamRuv::CMediaFrame frame(unsigned(request.size()), 0);
        if (!frame.valid()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "frame is invalid for request len(%d)\n", int(request.size()));
            ok = false;
            break;
        }
        frame.resize(unsigned(request.size()));
        memcpy(frame.getBuffer(), request.data(), request.size());
        if (parse_rtsp(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "handle rtsp request failed\n");
            ok = false;
        }
    }
    if (!ok) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parse request failed\n");
        on_session_exit(true);
    }
    return ok;
}

void CRtspOverHttpSession::onPostClosed()
{
    on_session_exit(true);
}

void CRtspOverHttpSession::create_auth_module(const char* text)
{
    if (m_auth_module == nullptr) {
        const ConfigPtr cfg = sessionConfig();
        const bool onvif = text != nullptr && strcasestr(text, "proto=Onvif") != nullptr;
        m_auth_module = CAuthModule::create(onvif ? cfg->onvifAuthType : cfg->httpAuthType,
                                            onvif ? CAuthModule::OnvifAccount : CAuthModule::GeneralAccount);
    }
    if (m_auth_module == nullptr) {
        return;
    }
    if (!sessionConfig()->channelAuth) {
        m_auth_module->setChannelAuth(false);
    }
    m_auth_module->parseAuthInfo(text, text != nullptr ? int(strlen(text)) : 0);
}

void CRtspOverHttpSession::stopPostReader()
{
    CTunnelPostReader* reader;
    {
        Infra::CGuard guard(m_post_mutex);
        reader = m_post_reader;
        m_post_reader = nullptr;
        m_post_closed = true;
    }
    if (reader != nullptr) {
        reader->stop();
    }
}

void CRtspOverHttpSession::destroy_session()
{
    stopPostReader();
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CRtspOverHttpSession::destroy_session \n");
    if (m_cookies && m_cookies->forget(m_cookie, this)) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "collect, session=%p \n", static_cast<void*>(this));
    }
    CRtspRuvSession::destroy_session();
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH

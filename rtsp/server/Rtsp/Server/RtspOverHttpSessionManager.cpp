#include "RtspOverHttpSessionManager.h"

#include "RtspOverHttpSession.h"
#include "ServerLog.h"
#include "UrlMask.h"

#include "StreamApp/HttpParser.h"

#include <cerrno>
#include <cstring>

#define RUVLOG_PATH "Rtsp/Server/RtspOverHttpSession"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kDiscard = 8192;

// Only the request line: later lines may carry credentials.
std::string requestLine(const char* head, int len)
{
    const std::string text(head, size_t(len));
    return maskedMessage(text.substr(0, text.find("\r\n")));
}
} // namespace

CRtspOverHttpSessionManager::CRtspOverHttpSessionManager(ISessionTracker* tracker)
    : m_tracker(tracker), m_cookies(new CTunnelCookies())
{
}

int CRtspOverHttpSessionManager::addNewConnect(SockPtr& sock, const char* head, int len)
{
    CHttpParser parser;
    int room = 0;
    char* buffer = parser.getRecvBuffer(room);
    if (head == nullptr || len < 0 || buffer == nullptr || len > room) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "insufficient buffer, data len=%d, buf len=%d\n", len, room);
        return -1;
    }
    memcpy(buffer, head, size_t(len));
    if (parser.parseRequest(unsigned(len)) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "http parse failed, req:%s\n", requestLine(head, len).c_str());
        return -1;
    }
    if (handle_http_request(sock, parser) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "handle_http_request failed, req:%s\n", requestLine(head, len).c_str());
        return -1;
    }
    return 0;
}

int CRtspOverHttpSessionManager::handle_http_request(SockPtr& sock, CHttpParser& parser)
{
    if (!sock) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "handle http request failed, invalid parameter.\n");
        return -1;
    }
    const std::string cookie = parser.sessionCookie();
    const bool get = parser.method() == CHttpParser::s_get_method_str;
    unsigned bodyLength = 0;
    const char* body = parser.getDataBuffer(bodyLength);
    Infra::CGuard pairing(m_pairing_mutex);
    CRtspOverHttpSession* running = nullptr;
    CRtspOverHttpSession* started = nullptr;
    SockPtr getSock;
    {
        Infra::CGuard guard(m_cookies->mutex);
        auto found = m_cookies->nodes.find(cookie);
        if (found == m_cookies->nodes.end()) {
            if (!get) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "POST Request,no cookie match, cookie:%s\n", cookie.c_str());
                return -1;
            }
            std::string reply;
            parser.getResponse(reply);
            for (size_t sent = 0; sent < reply.size();) {
                const int n = sock->Send(reply.data() + sent, int(reply.size() - sent));
                if (n < 0) {
                    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "new_sock->Send failed ret<0, errno=%d\n", errno);
                    return -1;
                }
                sent += size_t(n);
            }
            Node& node = m_cookies->nodes[cookie];
            node.get = sock;
            node.deadline = Clock::now() + std::chrono::microseconds(kGetWaitUs);
            if (RegisterSock(*sock, DudEzevorovu::NET_READ_MASK, int32_t(kGetWaitUs)) != 0) {
                m_cookies->nodes.erase(cookie);
                return -1;
            }
            return 0;
        }
        if (get) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "multicast GET with same cookie not supported, cookie:%s\n", cookie.c_str());
            return -1;
        }
        running = found->second.session;
        if (running == nullptr) {
            // The waiting GET connection becomes the session's own.
            RemoveSock(*found->second.get);
            started = new CRtspOverHttpSession(m_tracker->sessionManager(), m_cookies, cookie);
            found->second.session = started;
            getSock = found->second.get;
        }
    }
    if (started != nullptr) {
        return startSession(started, getSock, sock, body, int(bodyLength));
    }
    // A session that ended meanwhile refuses the connection; it is freed
    // only ticks after it ended.
    if (running->setPostStream(sock, body, int(bodyLength)) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "SetPostStream failed\n");
        return -1;
    }
    return 0;
}

int CRtspOverHttpSessionManager::startSession(CRtspOverHttpSession* session, SockPtr& getSock, SockPtr& post,
                                              const char* body, int len)
{
    m_tracker->track(session);
    if (session->init(getSock, post, body, len) != 0) {
        // The session ended itself and left its cookie.
        m_tracker->untrack(session);
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init failed for mesg(len:%d)\n", len);
        return -1;
    }
    return 0;
}

size_t CRtspOverHttpSessionManager::cookies()
{
    Infra::CGuard guard(m_cookies->mutex);
    return m_cookies->nodes.size();
}

std::string CRtspOverHttpSessionManager::waitingCookie(int fd)
{
    for (const auto& node : m_cookies->nodes) {
        if (node.second.session == nullptr && node.second.get->GetHandle() == fd) {
            return node.first;
        }
    }
    return std::string();
}

void CRtspOverHttpSessionManager::dropWaiting(const std::string& cookie, const char* why)
{
    auto found = m_cookies->nodes.find(cookie);
    if (found == m_cookies->nodes.end() || found->second.session != nullptr) {
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "%s", why);
    RemoveSock(*found->second.get);
    m_cookies->nodes.erase(found);
}

int32_t CRtspOverHttpSessionManager::handle_input(int fd)
{
    Infra::CGuard guard(m_cookies->mutex);
    const std::string cookie = waitingCookie(fd);
    if (cookie.empty()) {
        return -1;
    }
    Node& node = m_cookies->nodes[cookie];
    char discard[kDiscard];
    int n;
    while ((n = node.get->Recv(discard, sizeof discard)) > 0) {
    }
    if (n < 0) {
        dropWaiting(cookie, "http GET connection disconnected\n");
        return -1;
    }
    // Bytes on the GET connection never extend its wait for the POST.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(node.deadline - Clock::now()).count();
    if (left <= 0) {
        dropWaiting(cookie, "http GET Request Timeout\n");
        return -1;
    }
    return int32_t(left);
}

int32_t CRtspOverHttpSessionManager::handle_input_timeout(int fd)
{
    Infra::CGuard guard(m_cookies->mutex);
    dropWaiting(waitingCookie(fd), "http GET Request Timeout\n");
    return -1;
}

void CRtspOverHttpSessionManager::close()
{
    {
        Infra::CGuard guard(m_cookies->mutex);
        for (auto node = m_cookies->nodes.begin(); node != m_cookies->nodes.end();) {
            if (node->second.session == nullptr) {
                RemoveSock(*node->second.get);
                node = m_cookies->nodes.erase(node);
            } else {
                ++node;
            }
        }
    }
    Close();
}

int32_t CRtspOverHttpSessionManager::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH

#pragma once
// Pairs the two HTTP connections of a tunnelled RTSP client by their
// session cookie: the GET connection gets the tunnel reply at once and waits
// (at most 5 s from its arrival) for the POST of the same cookie, which
// starts the session. A POST of an unknown cookie and a second GET of a
// known one are refused.

#include "TunnelCookies.h"

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"

#include <chrono>
#include <string>

namespace Velkor {
namespace StreamApp {

class CHttpParser;
class CRtspOverHttpSession;
class IRtspSessionManager;

class CRtspOverHttpSessionManager : public DudEzevorovu::CNetHandler {
public:
    using SockPtr = Memory::TSharedPtr<DudEzevorovu::CSockStream>;
    using Clock = std::chrono::steady_clock;
    static constexpr int64_t kGetWaitUs = 5000000;

    // Started sessions are tracked and collected by the server's session
    // manager through track().
    class ISessionTracker {
    public:
        virtual ~ISessionTracker() {}
        virtual IRtspSessionManager* sessionManager() = 0;
        virtual void track(CRtspOverHttpSession* session) = 0;
        virtual void untrack(CRtspOverHttpSession* session) = 0;
    };

    explicit CRtspOverHttpSessionManager(ISessionTracker* tracker);

    // The head (and what followed it in the same read) of a new connection.
    int addNewConnect(SockPtr& sock, const char* head, int len);
    int handle_http_request(SockPtr& sock, CHttpParser& parser);
    // Drops the GET connections still waiting and closes the handler.
    void close();
    size_t cookies();

    int32_t handle_input(int fd) override;
    int32_t handle_input_timeout(int fd) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    typedef CTunnelCookies::Node Node;
    ~CRtspOverHttpSessionManager() override = default;
    // Runs the session a POST of a waiting cookie made, without the cookies'
    // lock: a session that fails at once leaves its cookie itself.
    int startSession(CRtspOverHttpSession* session, SockPtr& getSock, SockPtr& post, const char* body, int len);
    // The cookie of a waiting GET connection, or empty; under the cookies' lock.
    std::string waitingCookie(int fd);
    void dropWaiting(const std::string& cookie, const char* why);

    ISessionTracker* m_tracker;
    // Requests are paired one at a time, so a second POST never reaches a
    // session still starting.
    Infra::CMutex m_pairing_mutex;
    TunnelCookiesPtr m_cookies;
};

} // namespace StreamApp
} // namespace Velkor

#pragma once
// An RTSP session tunnelled over HTTP: replies and interleaved media leave
// on the GET connection (the session's own connection), requests arrive in
// base64 on the POST connection, which a later POST of the same cookie may
// replace.

#include "RtspRuvSession.h"
#include "TunnelCookies.h"
#include "TunnelRequestDecoder.h"

#include "DudEzevorovu/Sock.h"

#include <string>

namespace Velkor {
namespace StreamApp {

class CTunnelPostReader;

class CRtspOverHttpSession : public CRtspRuvSession {
public:
    using SockPtr = Memory::TSharedPtr<DudEzevorovu::CSockStream>;

    CRtspOverHttpSession(IRtspSessionManager* sessions, const TunnelCookiesPtr& cookies, const std::string& cookie);
    ~CRtspOverHttpSession() override;

    int init(SockPtr& getSock, SockPtr& postSock, const char* body, int len);
    int setPostStream(SockPtr& postSock, const char* body, int len);
    // One POST read; false ends the session.
    bool onPostData(const char* data, int len);
    void onPostClosed();

    void create_auth_module(const char* text) override;
    void destroy_session() override;

private:
    bool readPostStream(SockPtr& postSock, const char* body, int len);
    void stopPostReader();

    TunnelCookiesPtr m_cookies;
    std::string m_cookie;
    Infra::CMutex m_post_mutex;
    CTunnelPostReader* m_post_reader = nullptr;
    // Set when the session ends: a POST connection arriving later is refused,
    // never read for a session that is gone.
    bool m_post_closed = false;
    // A replaced POST connection's last read may still be under way.
    Infra::CMutex m_decode_mutex;
    CTunnelRequestDecoder m_decoder;
};

} // namespace StreamApp
} // namespace Velkor

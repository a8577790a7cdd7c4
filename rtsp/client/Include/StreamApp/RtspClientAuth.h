#pragma once
// Turns a server's challenge (the WWW-Authenticate value of a 401 reply) and
// the user's credentials into the value of an Authorization header: Basic, or
// Digest with MD5 or MD5-sess and the qualities of protection auth and auth-int.

#include "StreamApp/RtspMethod.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Velkor {
namespace StreamApp {

class CRtspClientAuth {
public:
    CRtspClientAuth();
    ~CRtspClientAuth();
    CRtspClientAuth(const CRtspClientAuth&) = delete;
    CRtspClientAuth& operator=(const CRtspClientAuth&) = delete;

    void SetUserInfo(const std::string& user, const std::string& password);
    void GetUserInfo(std::string& user, std::string& password);
    void SetUrl(const std::string& uri);
    void SetWWWAuthenticate(const std::string& value);
    void SetMethod(const std::string& name);
    void SetMethod(StreamRuv::RtspMethod method);
    // The header value without the header name.
    bool GetAuthorization(std::string& value);
    // The last challenge asked for Digest: every request needs its own line.
    bool IsDigest() const;

    // Basic sends the password in the clear: it is answered only when the
    // connection is encrypted or the caller allows it. Off by default.
    void SetBasicAllowed(bool allowed);
    // Where client nonces come from; the default hashes the monotonic clock.
    void SetCnonceMaker(std::function<std::string()> maker);

private:
    struct Challenge {
        std::string realm, domain, nonce, opaque, stale, algorithm, qop;
        bool hasRealm = false, hasNonce = false, hasOpaque = false, hasAlgorithm = false, hasQop = false;
    };

    int get_auth_type() const;
    bool parse_auth_diget_header();
    void generate_cnonce();
    bool auth_digest(std::string& response);
    bool get_authorization_digest(std::string& value);

    std::string m_user;
    std::string m_password;
    std::string m_uri;
    std::string m_challenge;
    std::string m_method;
    Challenge m_auth;
    uint32_t m_nonceCount;
    std::string m_cnonce;
    int32_t m_kind;
    bool m_basicAllowed;
    bool m_digestSeen;  // once Digest was asked for, Basic is never sent
    std::function<std::string()> m_cnonceMaker;
};

} // namespace StreamApp
} // namespace Velkor

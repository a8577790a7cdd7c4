#pragma once
// The schemes behind authentication types 1 to 3. Every credential check is
// a login at the device's user manager; the client that login yields
// answers the user's right to the request's channel.

#include "StreamApp/AuthModule.h"

#include "Manager/IUserManager.h"

namespace Velkor {
namespace StreamApp {

// What Basic and Digest share: the channel the request URL names and the
// check at the user manager.
class CChannelAuth : public CAuthModule {
public:
    using CAuthModule::CAuthModule;
    int parseAuthInfo(const char* request, int len) override;
    int reChallenge() override;

protected:
    // Keeps the detail and a given address for reChallenge; false (logged)
    // for an empty detail.
    bool remember(const std::string& authDetail, const std::string& clientIp);
    // A check's result as a challenge answer: ask again, no right, channel unknown.
    static int verdictOf(int check) { return check == -1 ? 1 : check == -2 ? 2 : check == -3 ? 3 : 0; }
    // 0 accepted, -1 login failed, -2 no right, -3 channel unknown under a
    // URL parser. withUser selects the log lines that name the user.
    int checkUser(Manager::UserLogin& login, const char* clsid, bool withUser, const char* noClientMessage,
                  bool logLastError);
    // A Plain login of the account type.
    int checkPlain(const std::string& user, const std::string& password, bool withUser, const char* noClientMessage);

    int m_channel = -1;
    bool m_live = false;
    bool m_playback = false;
};

class CBasicAuth : public CChannelAuth {
public:
    explicit CBasicAuth(int accountType);
    int checkAuth(authTypeInfo* entries, int& count) override;
    int challenge(const std::string& authDetail, std::string clientIp) override;
};

class CDigestAuth : public CChannelAuth {
public:
    struct http_auth {
        std::string realm, nonce, opaque, stale, algorithm, qop, nc, cnonce;
    };

    using CChannelAuth::CChannelAuth;
    int checkAuth(authTypeInfo* entries, int& count) override;
    int challenge(const std::string& authDetail, std::string clientIp) override;

private:
    int checkDigest(const std::string& detail);
    std::string partialDigest(const std::string& method);

    http_auth m_auth;
    std::string m_userName;
    std::string m_url;
    std::string m_response;
    std::string m_partialDigest;
};

class CAlterAuth : public CAuthModule {
public:
    explicit CAlterAuth(int accountType);
    ~CAlterAuth() override;
    int checkAuth(authTypeInfo* entries, int& count) override;
    int challenge(const std::string& authDetail, std::string clientIp) override;
    int parseAuthInfo(const char* request, int len) override;
    void setChannelAuth(bool on) override;
    int reChallenge() override;

private:
    CBasicAuth* m_basic;
    CDigestAuth* m_digest;
    int m_answered = 0; // 0 none, 1 Basic, 2 Digest
};

} // namespace StreamApp
} // namespace Velkor

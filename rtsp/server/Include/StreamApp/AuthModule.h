#pragma once
// A session's authentication: the challenge entries of a 401 reply, the
// check of the credentials a client sent and its right to the channel.
// CAuthModule is the "none" scheme and the base of the other schemes.

#include <string>

namespace Velkor {
namespace StreamApp {

struct UrlParserInfo;

class IAuthModule {
public:
    struct authTypeInfo {
        std::string name;
        std::string value;
    };

    virtual ~IAuthModule() {}
    // Fills up to count (3) challenge entries; 1 authentication required, 0 not.
    virtual int checkAuth(authTypeInfo* entries, int& count) = 0;
    // 0 accepted, 1 rejected (ask again), 2 no right to the channel,
    // 3 channel cannot be determined.
    virtual int challenge(const std::string& authDetail, std::string clientIp) = 0;
    virtual int parseAuthInfo(const char* request, int len) = 0;
    virtual void destroy() = 0;
    virtual void setChannelAuth(bool on) = 0;
    virtual int reChallenge() = 0;
};

class CAuthModule : public IAuthModule {
public:
    enum AccountType { OnvifAccount = 0, GeneralAccount = 1 };

    // The module of an authentication type (0 none, 1 Basic, 2 Digest, 3
    // both) for an account type; null for values outside them or for a
    // scheme this build lacks.
    static IAuthModule* create(int authType, int accountType);

    explicit CAuthModule(int accountType) : m_accountType(accountType) {}

    // Finds the request URL and maps it with the configured procedures:
    // -1 error, 0 no URL parser (or it failed), 1 info filled by it.
    int get_url_info(const char* request, char* url, int len, UrlParserInfo& info);

    int checkAuth(authTypeInfo* entries, int& count) override;
    int challenge(const std::string& authDetail, std::string clientIp) override;
    int parseAuthInfo(const char*, int) override { return 0; }
    void destroy() override { delete this; }
    void setChannelAuth(bool on) override { m_channelAuth = on; }
    int reChallenge() override { return 0; }

protected:
    int m_accountType;
    std::string m_client_ip;
    bool m_channelAuth = true;
    bool m_urlParsed = false;
    std::string m_authDetail;
};

} // namespace StreamApp
} // namespace Velkor

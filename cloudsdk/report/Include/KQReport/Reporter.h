#pragma once
// The wire format of the statistics server: the signed JSON envelope, the
// WSSE header line of the overseas form, the readers of both answer forms,
// and the encoding of IPv4 addresses in tunnel reports.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace Velkor {
namespace KQCommon {

extern const char SDK_PROTOCOL_VERSION[];
extern const char KQ_APP_ID[];

// 0 plain HTTP, any other value HTTPS.
enum PROTOCOL_TYPE { PROTOCOL_HTTP = 0, PROTOCOL_HTTPS = 1 };

struct tagResponseBody {
    int32_t id = 0;
    int32_t code = 0;
    std::string msg;
    std::string data;
};

class CReporter {
public:
    CReporter();
    virtual ~CReporter();

    // Settings shared with the statistics server, with no built-in values:
    // the application secret mixed into every signature (KQ_APP_SECRET) and
    // the address mask of encodeIp (IP_ENCODE_MASK). Until they are set,
    // envelopes and encoded addresses are refused.
    static void setAppSecret(const std::string& secret);
    static void setIpEncodeMask(uint32_t mask);
    static void clearSettings();

    void setProtocolAttribute(std::string host, uint16_t port, PROTOCOL_TYPE protocol, uint32_t timeout);
    void setClientAttribute(const std::string& clientName, const std::string& clientOS,
                            const std::string& clientNetType, const std::string& userName,
                            const std::string& password);
    void setP2PLibVer(const std::string& version);

    // The envelope text; empty for a null map or while no secret is set.
    std::string createPostBody(const std::map<std::string, std::string>* paramList);
    std::string createSign(const Json::Value& params, int32_t time, const std::string& nonce,
                           const std::string& appSecret);
    std::string createWSSEHeader(const std::string& userName, const std::string& password);
    // Characters of [0-9a-zA-Z] from the system's cryptographic source.
    static std::string createOauthNonce(const uint32_t& length);
    static std::string genWsseCreated();
    // Empty text for an address that is no IPv4 address, or while no mask is set.
    static std::string encodeIp(const std::string& ip);
    static uint32_t ipToInt(const std::string& ip);

    static bool parseResponseBody(const std::string& text, tagResponseBody* body);
    static bool parseOverseasResponseBody(const std::string& text, tagResponseBody* body);
    static bool getJsonValue(const std::string& json, const std::string& key, std::string& out);
    static std::vector<std::string> parseJsonArray(const std::string& json);

    static std::string formatJson(const Json::Value& value);
    static std::string replaceStr(std::string& text, const std::string& from, const std::string& to);
    static uint32_t getCurrentTime();

protected:
    std::string m_baseUrl;
    uint32_t m_timeout = 3000;
    std::string m_clientName;
    std::string m_clientOS;
    std::string m_clientNetType;
    std::string m_p2pLibVer;
    std::string m_userName;
    std::string m_password;
};

}  // namespace KQCommon
}  // namespace Velkor

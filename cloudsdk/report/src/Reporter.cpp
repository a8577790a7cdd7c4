#include "KQReport/Reporter.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <random>

#include "Infra/Time.h"
#include "KQCommon/HttpWsse.h"
#include "LenientJson.h"
#include "ReportLog.h"
#include "CheckedJson.h"

namespace Velkor {
namespace KQCommon {

const char SDK_PROTOCOL_VERSION[] = "1.0";
const char KQ_APP_ID[] = "jp_ipgwzqoc";

namespace {

const char kNonceAlphabet[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const size_t kAlphabetSize = sizeof(kNonceAlphabet) - 1;
const size_t kWsseLineLimit = 1023;

struct Settings {
    std::mutex lock;
    std::optional<std::string> appSecret;
    std::optional<uint32_t> ipMask;
};

Settings& settings() {
    static Settings instance;
    return instance;
}

std::optional<std::string> appSecret() {
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().appSecret;
}

std::optional<uint32_t> ipMask() {
    std::lock_guard<std::mutex> guard(settings().lock);
    return settings().ipMask;
}

// Request numbers need no secrecy, only a generator that no other code of
// the process reseeds.
int32_t nextRequestId() {
    static std::mutex lock;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard<std::mutex> guard(lock);
    return int32_t(generator() % 1000);
}

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.c_str(), std::strlen(text.c_str()), digest, &length, EVP_md5(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The envelope answer has "id", "code" and "msg"; the overseas answer has
// "Result" and "Msg" and leaves `data` alone when it has none.
bool readAnswer(const std::string& text, tagResponseBody* body, bool overseas) {
    if (text.empty() || body == nullptr)
        return false;
    Json::Value root;
    if (!lenient::parse(text, root)) {
        REPORT_ERROR("parse json failed>json:%s\n", text.c_str());
        return false;
    }
    if (!overseas)
        body->id = CheckedJson::IntOr(CheckedJson::Member(root, "id"));
    body->code = CheckedJson::IntOr(CheckedJson::Member(root, overseas ? "Result" : "code"));
    body->msg = CheckedJson::StringOrBoolText(CheckedJson::Member(root, overseas ? "Msg" : "msg"));
    const Json::Value& data = CheckedJson::Member(root, "data");
    if (overseas && data.isNull())
        return true;
    body->data = data.isObject() ? lenient::compact(data) : CheckedJson::StringOrBoolText(data);
    return true;
}

}  // namespace

CReporter::CReporter() = default;
CReporter::~CReporter() = default;

void CReporter::setAppSecret(const std::string& secret) {
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().appSecret = secret;
}

void CReporter::setIpEncodeMask(uint32_t mask) {
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().ipMask = mask;
}

void CReporter::clearSettings() {
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().appSecret.reset();
    settings().ipMask.reset();
}

void CReporter::setProtocolAttribute(std::string host, uint16_t port, PROTOCOL_TYPE protocol, uint32_t timeout) {
    m_baseUrl = std::string(protocol != PROTOCOL_HTTP ? "https://" : "http://") + host + ":" + std::to_string(port);
    m_timeout = timeout;
}

void CReporter::setClientAttribute(const std::string& clientName, const std::string& clientOS,
                                   const std::string& clientNetType, const std::string& userName,
                                   const std::string& password) {
    m_clientName = clientName;
    m_clientOS = clientOS;
    m_clientNetType = clientNetType;
    m_userName = userName;
    m_password = password;
}

void CReporter::setP2PLibVer(const std::string& version) {
    m_p2pLibVer = version;
}

std::string CReporter::createPostBody(const std::map<std::string, std::string>* paramList) {
    REPORT_DEBUG("createPostBody>IN\n");
    if (paramList == nullptr) {
        REPORT_ERROR("paramList is a null pointer!");
        return std::string();
    }
    const std::optional<std::string> secret = appSecret();
    if (!secret) {
        REPORT_ERROR("KQ_APP_SECRET is not set");
        return std::string();
    }
    Json::Value params(Json::objectValue);
    for (const auto& entry : *paramList)
        params[entry.first] = entry.second;
    const int32_t time = int32_t(Infra::CTime::getCurrentUTCtime());
    const std::string nonce = createOauthNonce(32);

    Json::Value root(Json::objectValue);
    root["id"] = nextRequestId();
    root["params"] = params;
    Json::Value& system = root["system"];
    system["appId"] = KQ_APP_ID;
    system["nonce"] = nonce;
    system["sign"] = createSign(params, time, nonce, *secret);
    system["time"] = time;
    system["ver"] = SDK_PROTOCOL_VERSION;
    REPORT_DEBUG("createPostBody>OUT\n");
    return lenient::styled(root);
}

std::string CReporter::createSign(const Json::Value& params, int32_t time, const std::string& nonce,
                                  const std::string& appSecret) {
    REPORT_DEBUG("createSign>IN\n");
    const std::string text = formatJson(params) + ",time:" + std::to_string(time) + ",nonce:" + nonce +
                             ",appSecret:" + appSecret;
    const std::string sign = md5Hex(text);
    REPORT_DEBUG("createSign>OUT\n");
    return sign;
}

std::string CReporter::formatJson(const Json::Value& value) {
    std::string text;
    if (!value.isObject())
        return text;
    for (const std::string& name : value.getMemberNames()) {
        if (!text.empty())
            text += ",";
        text += name + ":" + CheckedJson::StringOrBoolText(CheckedJson::Member(value, name.c_str()));
    }
    return text;
}

std::string CReporter::createWSSEHeader(const std::string& userName, const std::string& password) {
    const std::string nonce = createOauthNonce(32);
    const std::string created = genWsseCreated();
    const std::string digest = wssePasswordDigest(nonce, created, password);
    std::string line = "X-WSSE: UsernameToken Username=\"" + userName + "\", PasswordDigest=\"" + digest +
                       "\", Nonce=\"" + nonce + "\", Created=\"" + created + "\"";
    if (line.size() > kWsseLineLimit)
        line.resize(kWsseLineLimit);
    return line;
}

std::string CReporter::createOauthNonce(const uint32_t& length) {
    std::string nonce;
    nonce.reserve(length);
    unsigned char bytes[64];
    // Bytes at or above the largest multiple of the alphabet size are
    // dropped so that every character is equally likely.
    const unsigned limit = 256 - 256 % kAlphabetSize;
    while (nonce.size() < length) {
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            REPORT_ERROR("no random bytes for the nonce\n");
            return std::string();
        }
        for (unsigned char byte : bytes)
            if (byte < limit && nonce.size() < length)
                nonce += kNonceAlphabet[byte % kAlphabetSize];
    }
    return nonce;
}

std::string CReporter::genWsseCreated() {
    const time_t now = ::time(nullptr);
    struct tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

uint32_t CReporter::ipToInt(const std::string& ip) {
    const in_addr_t address = inet_addr(ip.c_str());
    return address == INADDR_NONE ? 0 : ntohl(address);
}

std::string CReporter::encodeIp(const std::string& ip) {
    const uint32_t value = ipToInt(ip);
    if (value == 0 && ip != "0.0.0.0") {
        REPORT_ERROR("invalid IP!!!>%s", ip.c_str());
        return std::string();
    }
    const std::optional<uint32_t> mask = ipMask();
    if (!mask) {
        REPORT_ERROR("IP_ENCODE_MASK is not set");
        return std::string();
    }
    return std::to_string(int32_t(value ^ *mask));
}

bool CReporter::parseResponseBody(const std::string& text, tagResponseBody* body) {
    return readAnswer(text, body, false);
}

bool CReporter::parseOverseasResponseBody(const std::string& text, tagResponseBody* body) {
    return readAnswer(text, body, true);
}

bool CReporter::getJsonValue(const std::string& json, const std::string& key, std::string& out) {
    out.clear();
    if (json.empty() || key.empty()) {
        REPORT_ERROR("json or key is empty>json:%s>key:%s\n", json.c_str(), key.c_str());
        return false;
    }
    Json::Value root;
    if (!lenient::parse(json, root)) {
        REPORT_ERROR("parse json failed>json:%s\n", json.c_str());
        return false;
    }
    const Json::Value& value = CheckedJson::Member(root, key.c_str());
    if (lenient::isPlainInt(value)) {
        out = std::to_string(CheckedJson::IntOr(value));
    } else if (value.isString()) {
        out = CheckedJson::TextOr(value);
    } else {
        REPORT_ERROR("unsupport value type>json:%s>key:%s\n", json.c_str(), key.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> CReporter::parseJsonArray(const std::string& json) {
    std::vector<std::string> items;
    Json::Value root;
    if (!lenient::parse(json, root)) {
        REPORT_ERROR("parse json failed>json:%s\n", json.c_str());
        return items;
    }
    if (!root.isArray())
        return items;
    for (const Json::Value& element : root) {
        if (element.type() == Json::intValue)
            items.push_back(std::to_string(CheckedJson::Int64Or(element)));
        else if (element.type() == Json::uintValue)
            items.push_back(std::to_string(CheckedJson::UInt64Or(element)));
        else if (element.isString())
            items.push_back(CheckedJson::TextOr(element));
    }
    return items;
}

std::string CReporter::replaceStr(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

uint32_t CReporter::getCurrentTime() {
    return uint32_t(Infra::CTime::getCurrentTime().makeTime());
}

}  // namespace KQCommon
}  // namespace Velkor

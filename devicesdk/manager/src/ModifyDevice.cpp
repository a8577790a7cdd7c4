#include "ModifyDevice.h"

#include <arpa/inet.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "rpc/JsonRead.h"
#include "Platform/Md5.h"
#include "Utils/PasswordUtils.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace devinit {

namespace {

const size_t kBodyOffset = 32;
const size_t kBodyLength = 88;
const size_t kMacLength = 17;

template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

template <size_t N>
void store(char (&out)[N], const std::string& text)
{
    memset(out, 0, N);
    memcpy(out, text.data(), std::min(text.size(), N - 1));
}

std::string md5Upper(const std::string& text)
{
    char hex[33] = {};
    md5_hexstr(text.data(), text.size(), hex);
    return hex;
}

void putLe16(std::string& out, size_t at, unsigned int value)
{
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putAddress(char* body, size_t at, const char* dotted, size_t size)
{
    const in_addr_t address = inet_addr(std::string(dotted, strnlen(dotted, size)).c_str());
    memcpy(body + at, &address, 4);
}

int modifyResultOf(unsigned char code)
{
    static const int kResults[] = {0,
                                   static_cast<int>(CLIENT_ERR_PASSWORD_REFUSED_8),
                                   static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                                   static_cast<int>(CLIENT_ERR_DEVICE_DECLINED),
                                   static_cast<int>(CLIENT_ERR_REFUSED),
                                   static_cast<int>(CLIENT_ERR_AUTH_REQUIRED)};
    return code < sizeof kResults / sizeof kResults[0] ? kResults[code] : -1;
}

} // namespace

void ModifyState::clear()
{
    ipVersion = 0;
    memset(key, 0, sizeof key);
    memset(realm, 0, sizeof realm);
    memset(random, 0, sizeof random);
    memset(encryption, 0, sizeof encryption);
    result = -1;
    secondExchange = false;
    challenges = 0;
}

int GetValueFormNewPacket(const char* text, const char* name, char* out, int size)
{
    if (!text || !name || !out || size <= 0) return -2;
    const std::string wanted = std::string(name) + ":";
    const char* at = strstr(text, wanted.c_str());
    if (!at) return -1;
    if (at != text && !(at - text >= 2 && at[-2] == '\r' && at[-1] == '\n')) return -3;
    const char* value = at + wanted.size();
    const char* end = strstr(value, "\r\n");
    const size_t length = end ? static_cast<size_t>(end - value) : strlen(value);
    if (length > static_cast<size_t>(size)) return 0;
    memcpy(out, value, length);
    return static_cast<int>(length);
}

bool PasswordForForm(const Challenge& c, bool jsonForm, bool allowClear, std::string& value)
{
    const char* form = c.form.c_str();
    if (c.form.empty() || strcasecmp(form, "Default") == 0 || strcasecmp(form, "2DCode") == 0) {
        const std::string inner = md5Upper(c.user + ":" + c.realm + ":" + c.password);
        value = md5Upper(c.user + ":" + c.random + ":" + inner);
        return true;
    }
    if (strcasecmp(form, "OldDigest") == 0) {
        if (jsonForm) {
            // This form is the password itself.
            if (!allowClear) return false;
            value = c.password;
            return true;
        }
        signed char digest[9] = {};
        std::vector<unsigned char> password(c.password.begin(), c.password.end());
        password.push_back(0);
        QX_Superencipherment(digest, password.data());
        value = md5Upper(c.user + ":" + c.random + ":" + reinterpret_cast<const char*>(digest));
        return true;
    }
    if (strcasecmp(form, "Basic") == 0) {
        if (!allowClear) return false;
        const std::string plain = c.user + ":" + c.password;
        std::vector<char> encoded(static_cast<size_t>(DuzAde::Utils::base64EncodeLen(static_cast<int>(plain.size()))) + 1);
        DuzAde::Utils::base64Encode(encoded.data(), plain.data(), static_cast<int>(plain.size()));
        value = encoded.data();
        return true;
    }
    return false;
}

std::string BuildModifyJson(const DEVICE_NET_INFO_EX& record, const std::string& password, bool second,
                            const Challenge* challenge, bool allowClear)
{
    DuzADE::Json::Value request;
    request["mac"] = field(record.szMac);
    request["method"] = "QXDiscover.setConfig";
    DuzADE::Json::Value& params = request["params"];
    DuzADE::Json::Value& config = params["deviceConfig"];
    config["Port"] = record.nPort;
    if (record.nIpVersion == 4 || record.nIpVersion == 6) {
        DuzADE::Json::Value& address = config[record.nIpVersion == 4 ? "IPv4Address" : "IPv6Address"];
        address["DefaultGateway"] = field(record.szDefaultGateway);
        address["DhcpEnable"] = record.bDhcpEnable != 0;
        address["IPAddress"] = field(record.szIPAddress);
        if (record.nIpVersion == 4) address["SubnetMask"] = field(record.szSubnetMask);
    }
    params["uni"] = 1;
    const std::string user = field(record.szUserName);
    if (!second) {
        const bool twoDCode = (record.byInitHigh & 1) != 0;
        params["userName"] = twoDCode ? std::string() : user;
        params["password"] = twoDCode ? "2DCode" : "";
    } else {
        params["userName"] = user;
        std::string value;
        if (challenge && PasswordForForm({user, password, challenge->realm, challenge->random, challenge->form}, true,
                                         allowClear, value))
            params["password"] = value;
        params["authorityType"] = challenge ? challenge->form : std::string();
    }
    return DuzADE::Json::WriteFastText(request);
}

void WriteNewSettingsIntoBody(DEVICE_NET_INFO_EX& record)
{
    char* body = record.byReplyBody;
    const uint16_t port = static_cast<uint16_t>(record.nPort);
    memcpy(body + 66, &port, 2);
    if (record.nIpVersion != 4) return;
    putAddress(body, 24, record.szIPAddress, sizeof record.szIPAddress);
    putAddress(body, 28, record.szSubnetMask, sizeof record.szSubnetMask);
    putAddress(body, 32, record.szDefaultGateway, sizeof record.szDefaultGateway);
}

namespace {

// Extension texts are held to 255 characters.
std::string capped(std::string text)
{
    if (text.size() > 255) text.resize(255);
    return text;
}

std::string ipv6Lines(const DEVICE_NET_INFO_EX& record)
{
    return "IPv6Addr:" + field(record.szIPAddress) + ";gateway:" + field(record.szDefaultGateway) + "\r\n\r\n";
}

} // namespace

std::string FirstExtension(const DEVICE_NET_INFO_EX& record)
{
    const std::string user = "userName:" + field(record.szUserName) + "\r\n";
    return capped(record.nIpVersion == 6 ? ipv6Lines(record) + user : user);
}

std::string SecondExtension(const DEVICE_NET_INFO_EX& record, const Challenge& challenge, bool allowClear)
{
    std::string text = record.nIpVersion == 6 ? ipv6Lines(record) : std::string();
    text += "userName:" + challenge.user + "\r\n";
    std::string value;
    if (PasswordForForm(challenge, false, allowClear, value)) {
        const char* form = strcasecmp(challenge.form.c_str(), "OldDigest") == 0 ? "OldDigest"
                           : strcasecmp(challenge.form.c_str(), "Basic") == 0   ? "Basic"
                                                                                : "Default";
        text += "password:" + value + "\r\nauthorityType:" + form + "\r\n";
    }
    return capped(text);
}

std::string BuildModifyBroadcast(const DEVICE_NET_INFO_EX& record, const char* key, const std::string& extension,
                                 bool second)
{
    const size_t keyLength = strnlen(key, 39);
    std::string out(kBodyOffset, '\0');
    out[0] = static_cast<char>(0xC1);
    out[1] = 1;
    out[2] = static_cast<char>(keyLength);
    out[3] = 1;
    out[4] = static_cast<char>(kBodyLength);
    out[16] = 2;
    out[17] = second ? 2 : 1;
    putLe16(out, 20, static_cast<unsigned int>(extension.size() + 1));
    out.append(record.byReplyBody, kBodyLength);
    out.append(key, keyLength);
    out.append(extension);
    out.push_back('\0');
    return out;
}

bool ReadModifyJsonReply(const DuzADE::Json::Value& reply, ModifyState& state)
{
    const DuzADE::Json::Value& mac = reply["mac"];
    if (!state.waiting || !state.inProgress || !mac.isString()) return false;
    if (strncasecmp(CheckedJson::TextPtr(mac), state.key, kMacLength) != 0 || strlen(CheckedJson::TextPtr(mac)) != std::min(strlen(state.key), kMacLength))
        return false;
    const DuzADE::Json::Value& params = reply["params"];
    unsigned int code = 0;
    state.result = jsonread::truthy(params["result"]) ? 0
                   : ParseErrorCode(CheckedJson::UIntOr(params["code"]), code) ? static_cast<int>(code)
                                                                               : -1;
    store(state.realm, CheckedJson::StringOrBoolText(params["realm"]));
    store(state.encryption, CheckedJson::StringOrBoolText(params["encryption"]));
    if (params["random"].isNull()) {
        state.challenges = 0;
    } else {
        ++state.challenges;
        store(state.random, CheckedJson::StringOrBoolText(params["random"]));
    }
    return state.challenges <= 1;
}

bool ReadModifyBroadcastReply(const unsigned char* data, size_t length, ModifyState& state)
{
    if (!state.waiting || !state.inProgress || !data || length < kBodyOffset || data[0] != 0xC1) return false;
    if (data[17] == 1 || data[17] == 2) return false; // a request, perhaps our own
    const size_t extensionAt = kBodyOffset + data[2];
    const size_t extensionLength = static_cast<size_t>(data[20] | data[21] << 8);
    if (extensionAt + extensionLength > length) return false;
    state.result = modifyResultOf(data[8]);
    if (state.secondExchange) return extensionLength == 0;
    if (state.result == static_cast<int>(CLIENT_ERR_AUTH_REQUIRED)) {
        const std::string extension(reinterpret_cast<const char*>(data) + extensionAt, extensionLength);
        char value[128];
        const struct {
            const char* name;
            char* out;
            int size;
        } lines[] = {{"realm", state.realm, sizeof state.realm},
                     {"random", state.random, sizeof state.random},
                     {"encryption", state.encryption, sizeof state.encryption}};
        for (const auto& line : lines) {
            memset(value, 0, sizeof value);
            const int got = GetValueFormNewPacket(extension.c_str(), line.name, value, line.size - 1);
            memset(line.out, 0, static_cast<size_t>(line.size));
            if (got > 0) memcpy(line.out, value, static_cast<size_t>(got));
        }
    }
    return true;
}

} // namespace devinit

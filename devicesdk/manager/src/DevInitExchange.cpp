#include "DevInitExchange.h"

#include <strings.h>

#include <cstring>

#include "rpc/JsonRead.h"
#include "ManagerLog.h"
#include "SearchReplies.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace devinit {

namespace {

// Copies at most size - 1 bytes of a JSON text and terminates.
void copyText(const DuzADE::Json::Value& value, char* out, size_t size)
{
    memset(out, 0, size);
    if (!value.isString()) return;
    const std::string text = CheckedJson::TextOr(value);
    memcpy(out, text.data(), std::min(text.size(), size - 1));
}

bool macMatches(const DuzADE::Json::Value& reply, const ExchangeWait& wait, bool log)
{
    const DuzADE::Json::Value& mac = reply["mac"];
    if (mac.isString() && strcasecmp(CheckedJson::TextPtr(mac), wait.info->mac) == 0) return true;
    if (log) MGR_LOG(LOG_LEVEL_ERROR, 0, "Mac addr not match");
    return false;
}

// 0, the table's code for the device's refusal, or -1 for a code not in the table.
int resultOf(const DuzADE::Json::Value& reply)
{
    const DuzADE::Json::Value& params = reply["params"];
    if (jsonread::truthy(params["result"])) return 0;
    unsigned int code = 0;
    if (ParseErrorCode(CheckedJson::UIntOr(params["error"]["code"]), code)) return static_cast<int>(code);
    return -1;
}

int commonReader(const DuzADE::Json::Value& reply, ExchangeWait& wait, bool logMismatch)
{
    if (!macMatches(reply, wait, logMismatch)) return -1;
    wait.result = resultOf(reply);
    return 0;
}

int cbParseInitDevAccount(const DuzADE::Json::Value& reply, ExchangeWait& wait)
{
    return commonReader(reply, wait, false);
}

int cbParseLoggedMismatch(const DuzADE::Json::Value& reply, ExchangeWait& wait)
{
    return commonReader(reply, wait, true);
}

int cbParseGetEncryptInfo(const DuzADE::Json::Value& reply, ExchangeWait& wait)
{
    if (!macMatches(reply, wait, true)) return -1;
    const DuzADE::Json::Value& params = reply["params"];
    if (!jsonread::truthy(params["result"])) {
        wait.result = resultOf(reply);
        return 0;
    }
    tagENCRYPT_INFO* out = wait.info->encrypt;
    if (out) {
        memset(out, 0, sizeof *out);
        copyText(params["asymmetric"], out->asymmetric, sizeof out->asymmetric);
        copyText(params["pub"], out->pub, sizeof out->pub);
        const DuzADE::Json::Value& ciphers = params["cipher"];
        for (unsigned int i = 0; ciphers.isArray() && i < ciphers.size() && i < 10; ++i)
            copyText(ciphers[i], out->cipher[i], sizeof out->cipher[i]);
    }
    wait.result = 0;
    return 0;
}

int cbParseGetDescription(const DuzADE::Json::Value& reply, ExchangeWait& wait)
{
    if (!macMatches(reply, wait, false)) return -1;
    wait.result = resultOf(reply);
    MulticastInfo& info = *wait.info;
    const DuzADE::Json::Value& params = reply["params"];
    const std::string description = CheckedJson::StringOrBoolText(params["desc"]);
    info.descriptionLength = static_cast<int>(description.size());
    if (info.description && info.descriptionSize > 0) {
        const size_t room = static_cast<size_t>(info.descriptionSize) - 1;
        const size_t n = std::min(description.size(), room);
        memcpy(info.description, description.data(), n);
        info.description[n] = '\0';
    }
    switch (CheckedJson::IntOr(params["mode"])) {
    case 2:
        copyText(params["contact"], info.mail, sizeof info.mail);
        break;
    case 1:
        copyText(params["contact"], info.cellPhone, sizeof info.cellPhone);
        break;
    case 0:
        memset(info.mail, 0, sizeof info.mail);
        memset(info.cellPhone, 0, sizeof info.cellPhone);
        break;
    default:
        break;
    }
    return 0;
}

int cbParseGetPwdSpecification(const DuzADE::Json::Value& reply, ExchangeWait& wait)
{
    // The rules carry no device field to compare: any answer is taken.
    const DuzADE::Json::Value& params = reply["params"];
    wait.result = 0;
    if (!jsonread::truthy(params["result"])) {
        wait.result = resultOf(reply);
        return 0;
    }
    const DuzADE::Json::Value& speci = params["caps"]["PwdSpeci"];
    if (!speci.isObject()) return -1;
    tagNET_OUT_PWD_SPECI* out = wait.info->speci;
    if (!out) return 0;
    out->nCombine = CheckedJson::IntOr(speci["Combine"]);
    copyText(speci["CharList"], out->szCharList, sizeof out->szCharList);
    const DuzADE::Json::Value& limit = speci["Limit"];
    if (limit.isArray() && limit.size() == 2) {
        out->nLimitLast = CheckedJson::IntOr(limit[1u]);
        out->nLimitFirst = CheckedJson::IntOr(limit[0u]);
    }
    const DuzADE::Json::Value& types = speci["Type"];
    if (types.isArray() && !types.isNull()) {
        std::string joined;
        for (unsigned int i = 0; i < types.size(); ++i) {
            if (i) joined += ",";
            joined += CheckedJson::StringOrBoolText(types[i]);
        }
        joined.resize(std::min(joined.size(), sizeof out->szTypeList - 1));
        memset(out->szTypeList, 0, sizeof out->szTypeList);
        memcpy(out->szTypeList, joined.data(), joined.size());
    }
    return 0;
}

const struct {
    const char* method;
    ReplyReader reader;
} kReplyTable[] = {
    {"client.notifyEncryptInfo", &cbParseGetEncryptInfo},
    {"client.notifyDevInit", &cbParseInitDevAccount},
    {"client.notifyCheckAuthCode", &cbParseLoggedMismatch},
    {"client.notifyPwdDescript", &cbParseGetDescription},
    {"client.notifyResetPwd", &cbParseLoggedMismatch},
    {"client.notifyUserManagerCaps", &cbParseGetPwdSpecification},
    {"client.notifyZoAction", &cbParseLoggedMismatch},
};

bool readBody(const unsigned char* data, int length, DuzADE::Json::Value& reply, bool& parsed)
{
    parsed = false;
    if (!data || length < 8 || memcmp(data + 4, "QXIP", 4) != 0) return false;
    std::string body;
    if (!devsearch::ReadQxipBody(data, static_cast<size_t>(length), body)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "nHeadLen + nJsonLen > (int)datalen");
        return false;
    }
    parsed = DuzADE::Json::ReadText(body.data(), body.size(), reply);
    return true;
}

} // namespace

int ParseMultiMethodFunc(const char* method, ReplyReader& reader)
{
    if (!method) return -1;
    for (const auto& row : kReplyTable)
        if (strcasecmp(row.method, method) == 0) {
            reader = row.reader;
            return 0;
        }
    return -1;
}

int OnExchangeDatagram(const unsigned char* data, int length, ExchangeWait& wait)
{
    DuzADE::Json::Value reply;
    bool parsed = false;
    if (!readBody(data, length, reply, parsed) || !parsed) return -1;
    ReplyReader reader = nullptr;
    const DuzADE::Json::Value& method = reply["method"];
    if (ParseMultiMethodFunc(CheckedJson::TextPtr(method), reader) != 0) return -1;
    wait.lock.Lock();
    int taken = -1;
    if (!wait.closed && wait.info) {
        taken = reader(reply, wait);
        if (taken == 0) SetEventEx(wait.event);
    }
    wait.lock.UnLock();
    return taken;
}

int OnDockAccountDatagram(const unsigned char* data, int length, ExchangeWait& wait)
{
    DuzADE::Json::Value reply;
    bool parsed = false;
    if (!readBody(data, length, reply, parsed)) return -1;
    wait.lock.Lock();
    if (!wait.closed) {
        const DuzADE::Json::Value& result = reply["params"]["result"];
        if (parsed && !result.isNull()) {
            wait.result = 0;
            if (!jsonread::truthy(result)) {
                const unsigned int code = CheckedJson::UIntOr(reply["params"]["error"]["code"]);
                wait.result = code == 0x1101002c   ? static_cast<int>(CLIENT_ERR_ACCOUNT_INIT_REFUSED)
                              : code == 0x1101002d ? static_cast<int>(CLIENT_ERR_ACCOUNT_INIT_REFUSED_2)
                                                   : -1;
            }
        }
        SetEventEx(wait.event);
    }
    wait.lock.UnLock();
    return 0;
}

int GetNetAccessMobileP2P(uint8_t initState, int& netAccess, int& mobileP2P)
{
    netAccess = (initState & 0x0C) == 0 ? 0 : (initState & 0x08) ? 2 : 1;
    mobileP2P = (initState & 0x30) == 0 ? 0 : (initState & 0x20) ? 2 : 1;
    return netAccess;
}

} // namespace devinit

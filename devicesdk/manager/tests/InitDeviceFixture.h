// The stand-in device's side of the requests before login: it hands out the
// openssl key, keeps what was sent for each method and answers as told; and
// openssl's reading of the encrypted "content" the SDK sent.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "SearchReplies.h"

namespace initfix {

inline DuzADE::Json::Value bodyOf(const std::string& datagram)
{
    std::string body;
    DuzADE::Json::Value json;
    if (devsearch::ReadQxipBody(reinterpret_cast<const unsigned char*>(datagram.data()), datagram.size(), body))
        DuzADE::Json::ReadText(body.data(), body.size(), json);
    return json;
}

inline std::string reply(const char* mac, const char* method, const std::string& params)
{
    return devsearch::MakeQxipDatagram(std::string("{\"mac\":\"") + mac + "\",\"method\":\"" + method +
                                       "\",\"params\":" + params + "}");
}

// The stand-in device: it hands out the openssl key, keeps what was sent
// for each method and answers it as told (nothing for an empty answer).
struct InitDevice {
    std::mutex mutex;
    std::vector<DuzADE::Json::Value> sent;
    std::string answerParams = "{\"result\":true}";
    bool answerKey = true;
    bool strangerFirst = false;

    // The responder thread reads the script: the test changes it under the lock.
    template <class Change>
    void script(Change change)
    {
        std::lock_guard<std::mutex> lock(mutex);
        change();
    }

    std::vector<std::string> operator()(const std::string& datagram)
    {
        const DuzADE::Json::Value request = bodyOf(datagram);
        const std::string method = request["method"].isString() ? request["method"].asString() : "";
        std::lock_guard<std::mutex> lock(mutex);
        if (method == "Security.getEncryptInfo") {
            if (!answerKey) return {};
            const devsdktest::DeviceKey& key = devsdktest::deviceKey();
            return {reply("00:12:34:56:78:9a", "client.notifyEncryptInfo",
                          "{\"result\":true,\"asymmetric\":\"RSA\",\"pub\":\"N:" + key.modulus + ",E:" + key.exponent +
                              "\",\"cipher\":[\"AES\"]}")};
        }
        static const std::pair<const char*, const char*> kAnswers[] = {
            {"DevInit.account", "client.notifyDevInit"},       {"DevInit.zoAction", "client.notifyZoAction"},
            {"DevInit.dockAccount", "client.anyAnswer"},       {"PasswdFind.getDescript", "client.notifyPwdDescript"},
            {"PasswdFind.checkAuthCode", "client.notifyCheckAuthCode"},
            {"PasswdFind.resetPassword", "client.notifyResetPwd"},
            {"userManager.getCaps", "client.notifyUserManagerCaps"}};
        for (const auto& answer : kAnswers) {
            if (method != answer.first) continue;
            sent.push_back(request);
            if (answerParams.empty()) return {};
            std::vector<std::string> out;
            if (strangerFirst) out.push_back(reply("00:00:00:00:00:01", answer.second, "{\"result\":true}"));
            out.push_back(reply("00:12:34:56:78:9a", answer.second, answerParams));
            return out;
        }
        return {};
    }
    DuzADE::Json::Value last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sent.empty() ? DuzADE::Json::Value() : sent.back();
    }
};

// The encrypted "content" of a request, decrypted by openssl.
inline DuzADE::Json::Value decrypted(const DuzADE::Json::Value& request)
{
    const std::string session =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(request["params"]["salt"].asString()), "pkcs1");
    std::string plain = devsdktest::opensslAesDecrypt(request["params"]["content"].asString(), session, false);
    plain.erase(plain.find_last_not_of('\0') + 1);
    DuzADE::Json::Value content;
    EXPECT_TRUE(DuzADE::Json::ReadText(plain.data(), plain.size(), content)) << plain;
    return content;
}

} // namespace initfix

// The stand-in device's side of the "system.multiSec" envelope: the session
// key is opened with `openssl pkeyutl`, the content with `openssl enc -d`,
// the inner request is answered from a table by its method and the answer
// sealed again with `openssl enc`, so the SDK's envelope is judged by a
// cipher nobody here wrote. Needs the platform tests' OpensslTool.h.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "ScriptedDevice.h"

namespace devsdktest {

class SealedAnswers {
public:
    // Offers the envelope with `methods` and answers the key query with the
    // openssl key.
    SealedAnswers(ScriptedDevice& device, std::vector<std::string> methods)
    {
        methods.push_back("system.multiSec");
        device.offer(methods);
        const DeviceKey& key = deviceKey();
        device.answerJson("Security.getEncryptInfo", "{\"result\":true,\"params\":{\"asymmetric\":\"RSA\",\"pub\":\"N:" +
                                                         key.modulus + ",E:" + key.exponent + "\",\"cipher\":[]}}");
        device.answerJsonWith("system.multiSec", [this](const DuzADE::Json::Value& sent) { return open(sent); });
    }

    // The inner reply (without "id" and "session") to a sealed `method`.
    void answer(const std::string& method, const std::string& reply)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[method] = reply;
    }
    // The inner requests as the device read them, in order.
    std::vector<DuzADE::Json::Value> opened() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_opened;
    }

private:
    std::string open(const DuzADE::Json::Value& sent)
    {
        const DuzADE::Json::Value& params = sent["params"];
        if (!params["salt"].isString() || !params["content"].isString()) return "{\"result\":false}";
        const std::string key = opensslRsaDecrypt(hexToBytes(params["salt"].asString()), "pkcs1");
        std::string plain = opensslAesDecrypt(params["content"].asString(), key, false);
        plain = plain.substr(0, plain.find('\0'));
        DuzADE::Json::Value inner;
        if (!DuzADE::Json::ReadText(plain.data(), plain.size(), inner) || !inner.isArray()) return "{\"result\":false}";
        const DuzADE::Json::Value& request = inner.subscript(0);
        std::string answer = "{\"result\":false}";
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_opened.push_back(request);
            auto found = m_answers.find(request["method"].isString() ? request["method"].asString() : "");
            if (found != m_answers.end()) answer = found->second;
        }
        return "{\"result\":true,\"params\":{\"content\":\"" + opensslAesEncrypt("[" + answer + "]", key, false) +
               "\"}}";
    }

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_answers;
    std::vector<DuzADE::Json::Value> m_opened;
};

} // namespace devsdktest

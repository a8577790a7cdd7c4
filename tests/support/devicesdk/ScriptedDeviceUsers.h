// The stand-in device's user channel: list texts and change codes by
// operation, plain or inside the encrypted envelope. Enveloped requests are
// opened with the openssl tool (pkeyutl for the session key, enc for the
// content) and answered through openssl enc, so the SDK's envelope is judged
// by a cipher nobody here wrote. Needs the platform tests' OpensslTool.h.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "ScriptedDevice.h"

namespace devsdktest {

class UserChannelScript {
public:
    struct Request {
        int operation = -1;
        bool enveloped = false;
        std::string cipher; // the envelope's cipher name
        std::string plain;  // the request text as the device reads it
    };

    explicit UserChannelScript(ScriptedDevice& device)
    {
        device.answerBinary(0xA6, [this](const std::string& packet) { return reply(packet); });
    }

    // The answer to operation `operation`: the list text and the result code.
    void answer(int operation, const std::string& text, int code = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[operation] = {text, code};
    }
    // Answers enveloped requests with these bytes in place of the sealed text.
    void answerRawEnvelope(const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rawEnvelope = body;
    }
    std::vector<Request> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    // The "Security.getEncryptInfo" answer with the openssl key and the ciphers given.
    static std::string keyReply(const std::string& ciphers)
    {
        const DeviceKey& key = deviceKey();
        return "{ \"result\" : true, \"params\" : { \"asymmetric\" : \"RSA\", \"pub\" : \"N:" + key.modulus + ",E:" +
               key.exponent + "\", \"cipher\" : [" + ciphers + "] } }";
    }

    static std::string opensslAesEncrypt(const std::string& text, const std::string& keyText, bool cbc)
    {
        return devsdktest::opensslAesEncrypt(text, keyText, cbc);
    }

private:
    struct Answer {
        std::string text;
        int code = 0;
    };

    std::vector<std::string> reply(const std::string& packet)
    {
        Request request;
        request.operation = static_cast<unsigned char>(packet[8]);
        request.enveloped = (packet[9] & 1) != 0;
        const std::string body = packet.substr(32);
        std::string session;
        if (request.enveloped) {
            const size_t lineEnd = body.find("\r\n");
            if (lineEnd == std::string::npos || body.size() < lineEnd + 4) return {};
            request.cipher = body.substr(0, lineEnd);
            const size_t keyLength = static_cast<unsigned char>(body[lineEnd + 2]) |
                                     static_cast<unsigned char>(body[lineEnd + 3]) << 8;
            const std::string key = body.substr(lineEnd + 4, keyLength);
            const std::string content = body.substr(lineEnd + 4 + keyLength);
            session = opensslRsaDecrypt(hexToBytes(key), request.cipher == "ROAE-128" ? "oaep" : "pkcs1");
            const std::string plain = content.empty() ? "" : opensslAesDecrypt(content, session, cbc(request));
            request.plain = plain.substr(0, plain.find('\0'));
        } else {
            request.plain = body;
        }
        Answer answer;
        std::string raw;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
            answer = m_answers[request.operation];
            raw = m_rawEnvelope;
        }
        const auto op = static_cast<unsigned char>(request.operation);
        const auto code = static_cast<unsigned char>(answer.code);
        if (!request.enveloped) return {makePacket(0xB5, answer.text, {{8, op}, {12, code}})};
        // Enveloped answers come in the chunked form: index 0 of one chunk.
        const std::string sealed =
            !raw.empty() ? raw : answer.text.empty() ? "" : opensslAesEncrypt(answer.text, session, cbc(request));
        const uint32_t total = static_cast<uint32_t>(sealed.size());
        return {makePacket(0xB5, sealed,
                           {{8, op},
                            {9, 1},
                            {12, code},
                            {16, static_cast<unsigned char>(total)},
                            {17, static_cast<unsigned char>(total >> 8)},
                            {18, static_cast<unsigned char>(total >> 16)}})};
    }

    static bool cbc(const Request& request) { return request.cipher == "RPAC-128"; }

    mutable std::mutex m_mutex;
    std::map<int, Answer> m_answers;
    std::string m_rawEnvelope;
    std::vector<Request> m_requests;
};

} // namespace devsdktest

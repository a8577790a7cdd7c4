#include "rpc/SecureReq.h"

#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/AESEncryptDecrypt.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

void CSecureREQ::SetParam(const tagReqPublicParam& pub, IPDU* inner, const std::string& modulus,
                          const std::string& exponent, unsigned int ability)
{
    m_pInnerPdu = inner;
    m_strModulus = modulus;
    m_strExponent = exponent;
    m_nEncryptAbility = ability;
    SetRequestInfo(pub);
}

char* CSecureREQ::Serialize(int& len)
{
    if (m_strModulus.empty() || m_strExponent.empty()) return nullptr;
    len = 0;
    if (!m_pInnerPdu) return nullptr;
    std::unique_ptr<char[]> inner(m_pInnerPdu->Serialize(len));
    if (!inner) return nullptr;
    const std::string plain = "[" + std::string(inner.get()) + "]";
    CAESEncryptDecrypt cipher(0, m_nEncryptAbility);
    NET_ENCRYPT_INFO info;
    if (cipher.EncryptData(plain, m_strModulus, m_strExponent, info) != 0) return nullptr;
    m_nSessionKey = cipher.getKey();
    DuzADE::Json::Value root;
    root["method"] = m_strMethod;
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    root["params"]["salt"] = info.salt;
    root["params"]["cipher"] = info.cipher;
    root["params"]["content"] = info.content;
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

int CSecureREQ::Deserialize(const char* text, int len)
{
    if (!m_pInnerPdu) return -1;
    if (!text) return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    // Never past the reply, whatever is beyond its zero byte or its length.
    const size_t size = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, size, root) || !root["result"].isBool())
        return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    const DuzADE::Json::Value& content = root["params"]["content"];
    CAESEncryptDecrypt cipher(m_nSessionKey, m_nEncryptAbility);
    std::unique_ptr<char[]> plain(content.isString() ? cipher.DecryptData(CheckedJson::TextOr(content)) : nullptr);
    if (!plain || plain[0] == 0) return static_cast<int>(CLIENT_ERR_DECRYPT_FAILED);
    DuzADE::Json::Value reply;
    if (!DuzADE::Json::ReadText(plain.get(), strlen(plain.get()), reply))
        return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    const std::string first = DuzADE::Json::WriteText(reply.isArray() ? reply.subscript(0) : DuzADE::Json::Value::null);
    return m_pInnerPdu->Deserialize(first.c_str(), static_cast<int>(first.size()));
}

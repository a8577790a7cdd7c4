#include "SecureReply.h"

#include <cstring>
#include <memory>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "Utils/AESEncryptDecrypt.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

int openSecureReply(const char* text, int length, unsigned int key, unsigned int ability, std::string& out)
{
    if (length <= 0) return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, static_cast<size_t>(length), root) || !root.isObject() ||
        !root["result"].isBool() || root["params"].isNull() || !root["params"]["content"].isString())
        return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    CAESEncryptDecrypt cipher(key, ability);
    std::unique_ptr<char[]> plain(cipher.DecryptData(CheckedJson::TextOr(root["params"]["content"])));
    if (!plain) return static_cast<int>(CLIENT_ERR_DECRYPT_FAILED);
    DuzADE::Json::Value inner;
    if (!DuzADE::Json::ReadText(plain.get(), strlen(plain.get()), inner) || !inner.isArray() || inner.empty())
        return static_cast<int>(CLIENT_ERR_SECURE_REPLY_BAD);
    out = DuzADE::Json::WriteFastText(inner[0u]);
    return 0;
}

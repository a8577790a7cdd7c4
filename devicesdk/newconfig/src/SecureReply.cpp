#include "SecureReply.h"

#include <cstring>
#include <memory>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "Utils/AESEncryptDecrypt.h"
#include "CheckedJson.h"

int openSecureReply(const char* text, int length, unsigned int key, unsigned int ability, std::string& out)
{
    if (length <= 0) return ncfg::kSecureReplyBad;
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, static_cast<size_t>(length), root) || !root.isObject() ||
        !root["result"].isBool() || root["params"].isNull() || !root["params"]["content"].isString())
        return ncfg::kSecureReplyBad;
    CAESEncryptDecrypt cipher(key, ability);
    std::unique_ptr<char[]> plain(cipher.DecryptData(CheckedJson::TextOr(root["params"]["content"])));
    if (!plain) return ncfg::kSecureCannotDecrypt;
    DuzADE::Json::Value inner;
    if (!DuzADE::Json::ReadText(plain.get(), strlen(plain.get()), inner) || !inner.isArray() || inner.empty())
        return ncfg::kSecureReplyBad;
    out = DuzADE::Json::WriteFastText(inner[0u]);
    return 0;
}


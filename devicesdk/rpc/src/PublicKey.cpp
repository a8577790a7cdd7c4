#include "rpc/PublicKey.h"

#include <cstring>

#include "Utils/ParseEncryptInfo.h"
#include "rpc/ProtocolManager.h"
#include "CheckedJson.h"

struct tagIN_ENCRYPT_INFO {
    unsigned int dwSize;
};

static_assert(sizeof(tagENCRYPT_INFO) == 1376, "the reply structure's layout");

namespace {
void copyWordText(const DuzADE::Json::Value& value, char* out, size_t size)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    strncpy(out, text.c_str(), size - 1);
}
} // namespace

bool serialize(const tagIN_ENCRYPT_INFO&, DuzADE::Json::Value&)
{
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagENCRYPT_INFO& out)
{
    copyWordText(params["asymmetric"], out.asymmetric, sizeof out.asymmetric);
    copyWordText(params["pub"], out.pub, sizeof out.pub);
    const DuzADE::Json::Value& ciphers = params["cipher"];
    const unsigned int count = ciphers.isArray() ? ciphers.size() : 0;
    for (unsigned int i = 0; i < count && i < 10; ++i) copyWordText(ciphers.subscript(static_cast<int>(i)), out.cipher[i], 32);
    return true;
}

int CPublicKey::GetEncryptInfo(long lLoginID, std::string& modulus, std::string& exponent, unsigned int& ability,
                               int waitTime)
{
    tagIN_ENCRYPT_INFO in{sizeof(tagIN_ENCRYPT_INFO)};
    tagENCRYPT_INFO info;
    memset(&info, 0, sizeof info);
    CProtocolManager security("Security", lLoginID, waitTime, 0);
    const int result = security.RequestResponse(in, info, "getEncryptInfo");
    if (result < 0) return result;
    return CParseEncryptInfo().ParseEncryptInfo(info, modulus, exponent, ability);
}

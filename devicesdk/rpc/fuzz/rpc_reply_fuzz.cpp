// Device replies of the JSON-RPC layer. The first byte picks the reader:
// 0 the secure envelope's reply as sent, 1 the rest encrypted as the
// envelope's content under the key a fresh envelope holds, 2 the key query's
// reply (record, the key text, a time in it), 3 a typed reply through CReqRes,
// 4 a batch reply handed out to two sub-requests.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/ParseEncryptInfo.h"
#include "rpc/JsonTime.h"
#include "rpc/PublicKey.h"
#include "rpc/ReqMulticall.h"
#include "rpc/ReqRes.h"
#include "rpc/SecureReq.h"

namespace {

class Sink : public IREQ {
public:
    Sink() : IREQ("x.y") {}
};

// AES-128-ECB under the key text "0" (a fresh envelope's session number),
// zero filled, in Base64.
std::string encryptedContent(const std::string& plain)
{
    unsigned char key[16] = {'0'};
    std::vector<unsigned char> in(plain.begin(), plain.end());
    in.resize((in.size() + 15) / 16 * 16 + (in.empty() ? 16 : 0), 0);
    std::vector<unsigned char> out(in.size() + 16);
    int written = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(context, 0);
    EVP_EncryptUpdate(context, out.data(), &written, in.data(), static_cast<int>(in.size()));
    EVP_CIPHER_CTX_free(context);
    std::string base64(static_cast<size_t>(written) / 3 * 4 + 8, '\0');
    base64.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&base64[0]), out.data(), written)));
    return base64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
    case 1: {
        Sink inner;
        CSecureREQ envelope;
        envelope.SetParam({1, 2, 0}, &inner, "", "", 1);
        const std::string reply = data[0] % 5 == 0
                                      ? text
                                      : "{ \"result\" : true, \"params\" : { \"content\" : \"" + encryptedContent(text) + "\" } }";
        envelope.Deserialize(reply.c_str(), static_cast<int>(reply.size()));
        break;
    }
    case 2: {
        DuzADE::Json::Value root;
        if (!DuzADE::Json::ReadText(text.data(), text.size(), root)) break;
        tagENCRYPT_INFO info;
        memset(&info, 0, sizeof info);
        deserialize(root["params"], info);
        std::string modulus, exponent;
        unsigned int ability = 0;
        CParseEncryptInfo().ParseEncryptInfo(info, modulus, exponent, ability);
        NET_TIME time{};
        JsonTime::parse(root["params"]["time"], time);
        break;
    }
    case 4: {
        Sink first, second;
        CReqMulticall batch;
        batch.AddRequest(&first);
        batch.AddRequest(&second);
        int length = 0;
        delete[] batch.Serialize(length);
        batch.Deserialize(text.c_str(), static_cast<int>(text.size()));
        break;
    }
    default: {
        CReqRes<reqres_default<false>, reqres_default<false>> request("x.y");
        request.Deserialize(text.c_str(), static_cast<int>(text.size()));
        break;
    }
    }
    return 0;
}

// "system.multiSec" against the stand-in device and openssl: the session key
// and the content decrypt with openssl's RSA and AES, and a reply openssl
// encrypted reaches the inner request.
#include <gtest/gtest.h>

#include <future>
#include <unistd.h>

#include "Jsoncpp/DuzADEJson.h"
#include "RpcTestSupport.h"
#include "Utils/AESEncryptDecrypt.h"
#include "rpc/ProtocolManager.h"

using rpctest::LoggedInSdk;

namespace {

struct PasswordIn {
    unsigned int dwSize;
    char szPassword[16];
};
struct PasswordEcho {
    unsigned int dwSize;
    char szEcho[16];
};

bool serialize(const PasswordIn& in, DuzADE::Json::Value& params)
{
    params["password"] = in.szPassword;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, PasswordEcho& out)
{
    if (!params["echo"].isString()) return false;
    strncpy(out.szEcho, params["echo"].asCString(), sizeof out.szEcho - 1);
    return true;
}

std::string zeroFilled(std::string text)
{
    text.resize((text.size() + 15) / 16 * 16, '\0');
    return text;
}

std::string opensslAesEncrypt(const std::string& plain, const std::string& keyText, bool cbc)
{
    std::string key = keyText;
    key.resize(16, '\0');
    const std::string in = devsdktest::writeTempFile(zeroFilled(plain));
    std::string command = std::string("openssl enc -e -a -A -nopad -") + (cbc ? "aes-128-cbc" : "aes-128-ecb") +
                          " -K " + devsdktest::hexOf(key) + " -in " + in;
    if (cbc) command += " -iv " + devsdktest::hexOf(std::string(reinterpret_cast<const char*>(IV_AES_CBC), 16));
    bool ok = false;
    const std::string out = devsdktest::runCommand(command, ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << command;
    return out;
}

// A stand-in inner request that records what it was handed.
class Recorder : public IPDU {
public:
    char* Serialize(int& len) override
    {
        len = 2;
        return strcpy(new char[3], "{}");
    }
    int Deserialize(const char* text, int) override
    {
        seen = text;
        return 0;
    }
    std::string seen;
};

} // namespace

TEST(DevSdkSecureEnvelope, RoundTripThroughOpenssl)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    struct Case {
        const char* ciphers;
        const char* name;
        const char* rsaPadding;
        bool cbc;
    } cases[] = {
        {"", "AES-128", "pkcs1", false},
        {"\"AES\", \"RPAC\"", "RPAC-128", "pkcs1", true},
        {"\"AES\", \"RPAC\", \"ROAE\"", "ROAE-128", "oaep", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProtocolManager secure("configManager", d.device, 5000, 1);
        PasswordIn in{sizeof in, "test-secret"};
        PasswordEcho out{sizeof out, ""};
        auto call = std::async(std::launch::async, [&] { return secure.RequestResponse(in, out, "setConfig"); });
        d.answer("Security.getEncryptInfo", rpctest::keyReply(c.ciphers));
        const devsdktest::FakeDevice::JsonRequest request = d.fake.readJsonRequest();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(std::string::npos, request.json.find("test-secret"));
        DuzADE::Json::Value sent;
        ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
        EXPECT_EQ("system.multiSec", sent["method"].asString());
        EXPECT_FALSE(sent.isMember("object"));
        EXPECT_EQ(c.name, sent["params"]["cipher"].asString());
        const std::string salt = sent["params"]["salt"].asString();
        EXPECT_EQ(std::string::npos, salt.find_first_of("abcdef")) << "upper-case hexadecimal";
        const std::string sessionKey = devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(salt), c.rsaPadding);
        ASSERT_FALSE(sessionKey.empty());
        EXPECT_EQ(std::string::npos, sessionKey.find_first_not_of("0123456789", sessionKey[0] == '-'))
            << "decimal key text " << sessionKey;

        const std::string plain = devsdktest::opensslAesDecrypt(sent["params"]["content"].asString(), sessionKey, c.cbc);
        ASSERT_GT(plain.size(), 2u);
        const std::string innerText = plain.substr(1, plain.find(']') - 1);
        EXPECT_EQ(zeroFilled("[" + innerText + "]"), plain);
        DuzADE::Json::Value inner;
        ASSERT_TRUE(DuzADE::Json::ReadText(innerText.data(), innerText.size(), inner));
        EXPECT_EQ("configManager.setConfig", inner["method"].asString());
        EXPECT_EQ("test-secret", inner["params"]["password"].asString());
        EXPECT_EQ('\n', innerText.back());

        const std::string content =
            opensslAesEncrypt("[{ \"result\" : true, \"params\" : { \"echo\" : \"back\" } }]", sessionKey, c.cbc);
        d.fake.sendJsonReply(request, "{ \"result\" : true, \"params\" : { \"content\" : \"" + content + "\" } }");
        EXPECT_EQ(0, call.get());
        EXPECT_STREQ("back", out.szEcho);
    }
}

TEST(DevSdkSecureEnvelope, RefusedOrUnusableReplies)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    Recorder inner;
    CSecureREQ envelope;
    int len = 7;
    EXPECT_EQ(nullptr, envelope.Serialize(len)); // no key
    EXPECT_EQ(7, len);
    EXPECT_EQ(-1, envelope.Deserialize("{}", 2)); // no inner request
    envelope.SetParam({9, 300, 0}, &inner, key.modulus, key.exponent, 1);
    char* text = envelope.Serialize(len);
    ASSERT_NE(nullptr, text);
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(text, static_cast<size_t>(len), sent));
    delete[] text;
    const std::string sessionKey = devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(sent["params"]["salt"].asString()), "pkcs1");
    const auto reply = [&](const std::string& plain) {
        return "{ \"result\" : true, \"params\" : { \"content\" : \"" + opensslAesEncrypt(plain, sessionKey, false) + "\" } }";
    };
    struct Case {
        std::string reply;
        int result;
        const char* seen;
    } cases[] = {
        {"garbage", static_cast<int>(0x800003f3), ""},
        {"{ \"result\" : 1, \"params\" : { \"content\" : \"x\" } }", static_cast<int>(0x800003f3), ""},
        {"{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }", static_cast<int>(0x800003fe), ""},
        {"{ \"result\" : true, \"params\" : { \"content\" : \"!!!\" } }", static_cast<int>(0x800003fe), ""},
        {reply("not json"), static_cast<int>(0x800003f3), ""},
        {reply("{ \"result\" : true }"), 0, "null"}, // an object, not an array
        {reply("[ { \"result\" : 5 } ]"), 0, "{\"result\":5}"},
    };
    for (const Case& c : cases) {
        inner.seen.clear();
        EXPECT_EQ(c.result, envelope.Deserialize(c.reply.c_str(), static_cast<int>(c.reply.size()))) << c.reply;
        EXPECT_EQ(c.seen, inner.seen) << c.reply;
    }
}

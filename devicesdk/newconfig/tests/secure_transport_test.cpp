// JSON-RPC configuration inside "system.multiSec": the stand-in device opens
// the envelope with openssl (RSA for the session key, AES for the content)
// and answers through openssl enc; the module hands back the inner reply.
#include <unistd.h>

#include "NewConfigTestSupport.h"
#include "Utils/AESEncryptDecrypt.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;

namespace {

// The device's side of the envelope: openssl encrypts `plain`, zero-filled
// to whole blocks, under the session key (ECB, as the cipher list offers no more).
std::string opensslSeal(std::string plain, const std::string& keyText)
{
    plain.resize((plain.size() + 15) / 16 * 16, '\0');
    std::string key = keyText;
    key.resize(16, '\0');
    const std::string in = devsdktest::writeTempFile(plain);
    bool ok = false;
    const std::string out = devsdktest::runCommand(
        "openssl enc -e -a -A -nopad -aes-128-ecb -K " + devsdktest::hexOf(key) + " -in " + in, ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok);
    return out;
}

// The inner reply as the module writes it back.
const char* const kInnerReplyWritten = "{ \"params\" : { \"table\" : [ \"Gate\" ] }, \"result\" : true }\n";

struct SecureTransportDevice {
    // Inner requests as the device decrypted them, and the reply per inner method.
    std::vector<std::string> opened;
    std::string innerReply = "{ \"result\" : true, \"params\" : { \"table\" : [ \"Gate\" ] } }";
    bool keyQueryFails = false;

    std::vector<std::string> answer(const ConfigRequest& r)
    {
        if (r.command != 0xF6) return {};
        const DuzADE::Json::Value root = parse(r.text);
        const std::string method = root["method"].asString();
        if (method == "Security.getEncryptInfo")
            return {keyQueryFails ? jsonReplyPacket(r, "{\"result\":false}", 1)
                                  : jsonReplyPacket(r, rpctest::keyReply(""))};
        if (method != "system.multiSec") return {};
        EXPECT_EQ("AES-128", root["params"]["cipher"].asString());
        const std::string key =
            devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(root["params"]["salt"].asString()), "pkcs1");
        std::string plain = devsdktest::opensslAesDecrypt(root["params"]["content"].asString(), key, false);
        while (!plain.empty() && plain.back() == '\0') plain.pop_back();
        opened.push_back(plain);
        const DuzADE::Json::Value inner = parse(plain);
        const bool probe = inner[0u]["params"]["name"].asString() == "ANY";
        const std::string reply = probe ? "{ \"result\" : false }" : innerReply;
        return {jsonReplyPacket(
            r, "{ \"result\" : true, \"params\" : { \"content\" : \"" + opensslSeal("[" + reply + "]", key) + "\" } }")};
    }
};

} // namespace

TEST(DevNewConfigSecure, ChannelTitleThroughTheEnvelope)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    SecureTransportDevice secure;
    ncfgtest::Device d([&](const ConfigRequest& r) { return secure.answer(r); }, {"system.multiSec"});
    std::vector<char> reply(1024 * 1024);
    ASSERT_EQ(0, d.module.GetDevConfig(d.sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(),
                                       static_cast<unsigned int>(reply.size()), nullptr, 5000));
    EXPECT_STREQ(kInnerReplyWritten, reply.data());

    // The envelope carries "[request]"; the request keeps its own id while
    // the envelope's id is the bare sequence.
    ASSERT_EQ(2u, secure.opened.size()) << "the probe and the read";
    const std::string inner = secure.opened.back();
    EXPECT_EQ('[', inner.front());
    EXPECT_EQ(']', inner.back());
    const DuzADE::Json::Value request = parse(inner)[0u];
    EXPECT_EQ("ChannelTitle", request["params"]["name"].asString());
    const std::vector<std::string> envelopes = d.responder->requestsFor("system.multiSec");
    const unsigned int envelopeId = parse(envelopes.back())["id"].asUInt();
    EXPECT_EQ(envelopeId * 256 + 20, request["id"].asUInt());
    for (const std::string& text : envelopes) EXPECT_EQ(std::string::npos, text.find("ChannelTitle"));
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigSecure, ReplyTooLargeAndKeyRefused)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    SecureTransportDevice secure;
    ncfgtest::Device d([&](const ConfigRequest& r) { return secure.answer(r); }, {"system.multiSec"});
    char request[] = "{ \"id\" : 5140, \"method\" : \"configManager.getConfig\", \"params\" : { \"name\" : \"X\" } }";
    char reply[16];
    int length = 0, error = 0, restart = 0;
    // A decrypted reply that does not fit with its terminator: an error,
    // the buffer left empty and the needed length reported.
    EXPECT_EQ(0x80000016u, static_cast<unsigned int>(d.module.SysConfigInfo_Json(
                               d.sdk.device, request, 20, reply, sizeof reply, &length, &error, &restart, 5000, nullptr)));
    EXPECT_EQ(std::string(reply, sizeof reply), std::string(sizeof reply, '\0'));
    EXPECT_EQ(static_cast<int>(strlen(kInnerReplyWritten)), length);

    secure.keyQueryFails = true;
    const size_t before = d.responder->requestsFor("system.multiSec").size();
    char big[256];
    EXPECT_EQ(0x800003f7u, static_cast<unsigned int>(d.module.SysConfigInfo_Json(
                               d.sdk.device, request, 21, big, sizeof big, &length, &error, &restart, 2000, nullptr)));
    EXPECT_EQ(before, d.responder->requestsFor("system.multiSec").size()) << "nothing sent";
}

// JSON-RPC calls of the manager against the stand-in device, which answers
// each request by its method: the envelope's text, a reply with a binary
// part, a call that does not wait, silence, device refusals and an empty
// reply.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include <unistd.h>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "OpensslTool.h"
#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/PublicKey.h"

using devsdktest::FakeDevice;
using mgrtest::LoggedIn;
using devsdktest::makePacket;

namespace {

// Shows the two hooks of IREQ: OnSerialize adds to the envelope before it is sent, and
// OnDeserialize picks the result out of the reply and leaves it in serial.
class SerialRequest : public IREQ {
public:
    SerialRequest() : IREQ("magicBox.getSerialNo") {}
    std::string serial;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        // Indexing a missing member creates it, so this line also makes the params object.
        root["params"]["channel"] = 1;
        root["id"] = 5; // the envelope's own id wins
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        serial = root["params"]["sn"].asString();
        return true;
    }
};


} // namespace

TEST(DevSdkJsonRpc, EnvelopeText)
{
    IREQ destroy("netApp.destroy");
    // The three numbers appear in the text as session 3, id 299 and object 7.
    destroy.SetRequestInfo({3, 299, 7});
    int length = 0;
    char* text = destroy.Serialize(length);
    // Serialize hands over an array the caller must free with delete[]. The length it reports
    // leaves out the terminating zero.
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("{ \"id\" : 299, \"method\" : \"netApp.destroy\", \"object\" : 7, \"params\" : null, \"session\" : 3 }\n",
                 text);
    EXPECT_EQ(static_cast<int>(strlen(text)), length);
    delete[] text;

    // With hooks and a target the text changes: params comes from OnSerialize, target appears
    // because it was set, and object is left out because it is 0. The id is 0 and not the hook's
    // 5.
    SerialRequest hooked;
    hooked.SetTargetID("ABC");
    text = hooked.Serialize(length);
    EXPECT_STREQ("{ \"id\" : 0, \"method\" : \"magicBox.getSerialNo\", \"params\" : { \"channel\" : 1 }, \"session\" : 0, "
                 "\"target\" : \"ABC\" }\n",
                 text);
    delete[] text;

    // A numeric result is an object id and counts as success, so -2 becomes 0xFFFFFFFE when stored
    // unsigned. A result of true succeeds without an object. A result of false yields the
    // translated device code, or 0x80000015 when the reply names none, which is also the code for
    // text that is not JSON.
    const struct {
        const char* reply;
        int code;
        unsigned int object;
    } replies[] = {{"{ \"result\" : 7, \"params\" : null }", 0, 7},
                   {"{ \"result\" : true }", 0, 0},
                   {"{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }", static_cast<int>(0x80000007), 0},
                   {"{ \"result\" : false }", static_cast<int>(0x80000015), 0},
                   {"{ \"result\" : -2 }", 0, 0xFFFFFFFE},
                   {"garbage", static_cast<int>(0x80000015), 0}};
    for (const auto& r : replies) {
        // A new request for each row, so an object id from an earlier reply cannot show up in the
        // next one.
        IREQ request("x.y");
        EXPECT_EQ(r.code, request.Deserialize(r.reply, static_cast<int>(strlen(r.reply)))) << r.reply;
        EXPECT_EQ(r.object, request.GetRequestInfo().nObjectId) << r.reply;
    }
    IREQ nothing("x.y");
    EXPECT_EQ(static_cast<int>(0x80000015), nothing.Deserialize(nullptr, 0));
}

TEST(DevSdkJsonRpc, CallsAgainstTheDevice)
{
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);

    // A reply with a binary part.
    SerialRequest serial;
    // Gives the request its sequence number. The envelope's id is built from it, here 12 * 256 +
    // 43 = 3115.
    d.prepare(serial, 12);
    unsigned char binIn[] = {1, 2, 3};
    unsigned char binary[8] = {};
    // The first two members give the buffer and its size; the two zeros are filled by the call
    // with the length and offset of the binary part.
    tagNET_JSON_PRC_BIN_OUT out{binary, sizeof binary, 0, 0};
    // JsonRpcCall blocks until the reply comes, so it runs on a thread of its own while this one
    // plays the device.
    auto call = std::async(std::launch::async,
                           [&] { return d.manager.JsonRpcCall(d.device, &serial, 5000, binIn, 3, &out, 0); });
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    // 43 is the request kind and also the low byte of the id checked below.
    EXPECT_EQ(43, request.kind);
    EXPECT_EQ(12, request.sequence);
    EXPECT_EQ(std::string("\x01\x02\x03", 3), request.binary);
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    EXPECT_EQ("magicBox.getSerialNo", sent["method"].asString());
    EXPECT_EQ(12 * 256 + 43, sent["id"].asInt());
    // The same text is sent again for sequence 13, whose own id would be 13 * 256 + 43 = 3371, and
    // that call still succeeds. The reply is thus not matched by the id in its JSON.
    const std::string json = "{ \"id\" : 3115, \"result\" : true, \"params\" : { \"sn\" : \"SN-42\" } }";
    d.fake.sendJsonReply(request, json, "BIN");
    EXPECT_EQ(0, call.get());
    EXPECT_EQ("SN-42", serial.serial);
    EXPECT_EQ(3u, out.nBinLen);
    // The binary part follows the JSON text directly, so its offset is the length of that text.
    EXPECT_EQ(json.size(), out.nBinOffset);
    EXPECT_EQ("BIN", std::string(reinterpret_cast<char*>(binary), 3));

    // A buffer too small for the binary part receives nothing; the call succeeds.
    unsigned char tiny[2] = {};
    tagNET_JSON_PRC_BIN_OUT small{tiny, sizeof tiny, 0, 0};
    d.prepare(serial, 13);
    call = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &serial, 5000, nullptr, 0, &small, 0); });
    request = d.fake.readJsonRequest();
    d.fake.sendJsonReply(request, json, "BIN");
    EXPECT_EQ(0, call.get());
    // Three bytes do not fit into two, and they are not cut to fit: the first byte is still 0.
    EXPECT_EQ(0, tiny[0]);

    // A refusal by the device.
    d.prepare(serial, 14);
    call = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &serial, 5000, nullptr, 0, nullptr, 0); });
    request = d.fake.readJsonRequest();
    d.fake.sendJsonReply(request, "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
    // The device's number is translated just as in the table of EnvelopeText.
    EXPECT_EQ(static_cast<int>(0x80000007), call.get());

    // Without waiting: 0 at once; the late reply finds no channel.
    d.prepare(serial, 15);
    // A wait of -1 returns without an answer, so this call can run on the test's own thread.
    EXPECT_EQ(0, d.manager.JsonRpcCall(d.device, &serial, -1, nullptr, 0, nullptr, 0));
    request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    // Nothing is left to check for this reply directly; the calls that follow show that it did not
    // disturb the connection or get taken for their answer.
    d.fake.sendJsonReply(request, json);

    // Silence.
    d.prepare(serial, 16);
    // Nobody replies, so the call gives up after 300 ms with the time-out code.
    EXPECT_EQ(static_cast<int>(0x80000002), d.manager.JsonRpcCall(d.device, &serial, 300, nullptr, 0, nullptr, 0));
    // Proves that the request did go out, and takes it off the connection so that the next read
    // gets sequence 17.
    EXPECT_TRUE(d.fake.readJsonRequest().ok);

    // An empty reply is no usable answer.
    d.prepare(serial, 17);
    call = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &serial, 5000, nullptr, 0, nullptr, 0); });
    request = d.fake.readJsonRequest();
    d.fake.sendJsonReply(request, "");
    // Only a negative result is required here, not a particular code.
    EXPECT_GT(0, call.get());

    // Bad arguments.
    IREQ noId("x.y");
    EXPECT_EQ(-1, d.manager.JsonRpcCall(d.device, &noId, 100, nullptr, 0, nullptr, 0));
    EXPECT_EQ(-1, d.manager.JsonRpcCall(nullptr, &serial, 100, nullptr, 0, nullptr, 0));
}

namespace {

// The stand-in's answer to the key query that comes before every encrypted
// call: the key openssl made, AES-128 in ECB mode with RSA PKCS#1 v1.5.
void answerKeyQuery(devsdktest::FakeDevice& fake, bool refuse = false)
{
    // Must be called after the encrypted call has started and before the real request is read,
    // because the key query comes first on the connection.
    const FakeDevice::JsonRequest query = fake.readJsonRequest();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(std::string::npos, query.json.find("Security.getEncryptInfo")) << query.json;
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    // The public key travels as one string, N:modulus,E:exponent, and AES is the only cipher
    // offered. A refusal carries no key at all.
    fake.sendJsonReply(query, refuse ? "{ \"result\" : false }"
                                     : "{ \"result\" : true, \"params\" : { \"pub\" : \"N:" + key.modulus + ",E:" +
                                           key.exponent + "\", \"cipher\" : [ \"AES\" ] } }");
}

// Carries a recognisable secret in its params, so the test can search the sent text for it.
// withParams set to false gives a request with nothing to encrypt.
class SecretRequest : public IREQ {
public:
    SecretRequest() : IREQ("configManager.setConfig") {}
    bool withParams = true;
    std::string echoed;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        if (withParams) root["params"]["password"] = "test-secret";
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        echoed = root["params"]["echo"].asString();
        return true;
    }
};

std::string padded(std::string text)
{
    // Fills up with zero bytes to the next multiple of 16, the AES block size. The 26 characters
    // of the password params become 32, as (26 + 15) / 16 * 16 = 32; text already at a multiple is
    // unchanged.
    text.resize((text.size() + 15) / 16 * 16, '\0');
    return text;
}

} // namespace

// openssl acts as the independent other side here: it decrypts what the manager sent and encrypts
// what the device answers, so a matching mistake in the manager's own two directions would not go
// unnoticed.
TEST(DevSdkJsonRpc, SecureCallsDecryptWithOpenssl)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    SecretRequest secret;

    // Without the device's key nothing can be encrypted, and nothing is sent.
    d.prepare(secret, 20);
    // The last argument, 1, asks for the encrypted form; the plain calls above pass 0.
    auto refused = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &secret, 5000, nullptr, 0, nullptr, 1); });
    answerKeyQuery(d.fake, true);
    EXPECT_EQ(static_cast<int>(0x800003f7), refused.get());
    secret.withParams = false;
    // Runs on this thread with nobody to answer a key query. The next answerKeyQuery reads the
    // next request in line, so a query sent here would be taken for that of the following call.
    EXPECT_EQ(static_cast<int>(0x800003f7), d.manager.JsonRpcCall(d.device, &secret, 500, nullptr, 0, nullptr, 1));
    secret.withParams = true;

    auto call = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &secret, 5000, nullptr, 0, nullptr, 1); });
    answerKeyQuery(d.fake);
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    // The secret must not be readable anywhere in the sent JSON.
    EXPECT_EQ(std::string::npos, request.json.find("test-secret"));
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    // The method stays readable; only the params are replaced, by cipher, salt and content.
    EXPECT_EQ("configManager.setConfig", sent["method"].asString());
    EXPECT_EQ("AES-128", sent["params"]["cipher"].asString());
    // salt is the session key, encrypted with the device's public RSA key and written in hex. Only
    // the private key kept by openssl's side can open it.
    const std::string session =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(sent["params"]["salt"].asString()), "pkcs1");
    const std::string params = "{\"password\":\"test-secret\"}";
    // The zero padding is still there after decryption, so the expected text is padded the same
    // way.
    EXPECT_EQ(padded(params), devsdktest::opensslAesDecrypt(sent["params"]["content"].asString(), session, false));

    // The device answers under the same key, encrypted by openssl.
    std::string key = session;
    // AES-128 takes a key of exactly 16 bytes, so a shorter session key is filled with zeros
    // before openssl gets it.
    key.resize(16, '\0');
    const std::string plainFile = devsdktest::writeTempFile(padded("{\"echo\":\"back\"}"));
    // -nopad is needed because padded() has already filled the block. -a -A gives Base64 on a
    // single line, as a line break would spoil the JSON string it is put into.
    bool ok = false;
    std::string content = devsdktest::runCommand(
        "openssl enc -e -a -A -nopad -aes-128-ecb -K " + devsdktest::hexOf(key) + " -in " + plainFile, ok);
    // Removed before the assertion, so a failed openssl run leaves no file behind.
    unlink(plainFile.c_str());
    ASSERT_TRUE(ok);
    d.fake.sendJsonReply(request, "{ \"result\" : true, \"params\" : { \"content\" : \"" + content + "\" } }");
    EXPECT_EQ(0, call.get());
    EXPECT_EQ("back", secret.echoed);

    // A reply that is not JSON.
    d.prepare(secret, 21);
    call = std::async(std::launch::async, [&] { return d.manager.JsonRpcCall(d.device, &secret, 5000, nullptr, 0, nullptr, 1); });
    // The key is asked for again, although the call before this one already received it.
    answerKeyQuery(d.fake);
    request = d.fake.readJsonRequest();
    d.fake.sendJsonReply(request, "not json");
    // On the encrypted path a reply that does not parse has a code of its own, not the 0x80000015
    // of a plain request.
    EXPECT_EQ(static_cast<int>(0x80000183), call.get());
}

TEST(DevSdkJsonRpc, DeviceObjects)
{
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    IREQ instance("netApp.factory.instance");
    // RpcMethodInstance waits for the device to name the object, so it needs its own thread. The
    // request was not prepared: the function supplies session and sequence itself.
    auto made = std::async(std::launch::async, [&] {
        return RpcMethodInstance(reinterpret_cast<long>(d.device), &d.manager, &instance, 5000, nullptr);
    });
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    EXPECT_EQ(43, request.kind);
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    EXPECT_EQ(9, sent["session"].asInt()); // the device's session, filled in
    d.fake.sendJsonReply(request, "{ \"result\" : 1234, \"params\" : null }");
    EXPECT_TRUE(made.get());
    EXPECT_EQ(1234u, instance.GetRequestInfo().nObjectId);
    // An object already there: nothing is sent.
    EXPECT_TRUE(RpcMethodInstance(reinterpret_cast<long>(d.device), &d.manager, &instance, 5000, nullptr));

    IREQ destroy("netApp.destroy");
    // RpcMethodDestroy returns before the device has answered: it runs on this thread, and the
    // request is read only afterwards.
    EXPECT_TRUE(RpcMethodDestroy(reinterpret_cast<long>(d.device), &d.manager, &destroy, 1234, "T1"));
    request = d.fake.readJsonRequest();
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    EXPECT_EQ("netApp.destroy", sent["method"].asString());
    EXPECT_EQ(1234, sent["object"].asInt());
    EXPECT_EQ("T1", sent["target"].asString());
    // Object 0 means there is no object, so there is nothing to destroy and the result is false.
    EXPECT_FALSE(RpcMethodDestroy(reinterpret_cast<long>(d.device), &d.manager, &destroy, 0, nullptr));
}

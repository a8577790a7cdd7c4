// The protocol manager against the stand-in device: instance and destroy
// requests, size-tolerant copies, and the public key the device hands out.
#include <gtest/gtest.h>

#include <future>

#include "Jsoncpp/DuzADEJson.h"
#include "RpcTestSupport.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/ProtocolManager.h"
#include "rpc/PublicKey.h"

using rpctest::LoggedInSdk;

namespace {

struct EchoIn {
    unsigned int dwSize;
    int nValue;
};
struct EchoOut {
    unsigned int dwSize;
    int nValue;
};
// A caller built against a newer SDK: one member more than the request knows.
struct EchoOutWide {
    unsigned int dwSize;
    int nValue;
    int nLater;
};

bool serialize(const EchoIn& in, DuzADE::Json::Value& params)
{
    params["value"] = in.nValue;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, EchoOut& out)
{
    if (!params["value"].isInt()) return false;
    out.nValue = params["value"].asInt();
    return true;
}

} // namespace

TEST(DevSdkProtocolManager, InstanceOnceDestroyAtScopeEnd)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    {
        CProtocolManager video("devVideoInput", d.device, 5000, 0);
        reqres_default<true> channel{2};
        auto first = std::async(std::launch::async, [&] { return video.Instance(channel); });
        DuzADE::Json::Value sent = d.answer("devVideoInput.factory.instance", "{ \"id\" : 1, \"result\" : 77 }");
        EXPECT_EQ(2, sent["params"]["channel"].asInt());
        EXPECT_FALSE(sent.isMember("object"));
        EXPECT_EQ(43, sent["id"].asInt() & 0xff);
        EXPECT_EQ(9, sent["session"].asInt());
        EXPECT_EQ(77u, first.get());
        EXPECT_EQ(77u, video.Instance(channel)); // nothing sent

        // Later requests address the instance; the caller's wider output
        // keeps what the request does not know of.
        EchoIn in{sizeof(EchoIn), 5};
        EchoOutWide out{sizeof(EchoOutWide), 0, 1234};
        auto echo = std::async(std::launch::async, [&] {
            return video.RequestResponse(in, reinterpret_cast<EchoOut&>(out), "echo");
        });
        sent = d.answer("devVideoInput.echo", "{ \"result\" : true, \"params\" : { \"value\" : 6 } }");
        EXPECT_EQ(77u, sent["object"].asUInt());
        EXPECT_EQ(5, sent["params"]["value"].asInt());
        EXPECT_EQ(0, echo.get());
        EXPECT_EQ(6, out.nValue);
        EXPECT_EQ(1234, out.nLater);
    }
    // Scope end: ".destroy" for the instance, not waited for.
    DuzADE::Json::Value sent = d.answer("devVideoInput.destroy", "");
    EXPECT_EQ(77u, sent["object"].asUInt());
    EXPECT_TRUE(sent["params"].isNull());
}

TEST(DevSdkProtocolManager, DestroyFalseKeepsTheInstanceAndBadSizesSendNothing)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    {
        CProtocolManager net("netApp", d.device, 5000, 0);
        reqres_default<false> none;
        auto made = std::async(std::launch::async, [&] { return net.Instance(none); });
        EXPECT_TRUE(d.answer("netApp.factory.instance", "{ \"result\" : 8 }")["params"].isNull());
        EXPECT_EQ(8u, made.get());
        EXPECT_EQ(0, net.Destroy(false));

        // Sizes below 4 on either side are refused before anything is sent.
        EchoIn in{0, 1};
        EchoOut out{sizeof(EchoOut), 0};
        EXPECT_EQ(static_cast<int>(0x800001a7), net.RequestResponse(in, out, "echo"));
        in.dwSize = sizeof in;
        out.dwSize = 3;
        EXPECT_EQ(static_cast<int>(0x800001a7), net.RequestResponse(in, out, "echo"));

        // Size field only: the request's zero defaults go out; a device
        // refusal comes back as the SDK's code and the output stays as it was.
        in.dwSize = 4;
        out = {sizeof out, 42};
        auto refused = std::async(std::launch::async, [&] { return net.RequestResponse(in, out, "echo"); });
        EXPECT_EQ(0, d.answer("netApp.echo", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }")["params"]["value"].asInt());
        EXPECT_EQ(static_cast<int>(0x80000007), refused.get());
        EXPECT_EQ(42, out.nValue);
    }
    // Neither the refused requests nor a destroy reached the device: the next
    // request it sees is this one.
    CProtocolManager probe("probe", d.device, 5000, 0);
    reqres_default<false> none;
    auto last = std::async(std::launch::async, [&] { return probe.RequestResponse(none, none, "ping"); });
    d.answer("probe.ping", "{ \"result\" : true }");
    EXPECT_EQ(0, last.get());
}

TEST(DevSdkProtocolManager, TimeOutAndUnreadableReply)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CProtocolManager quiet("quiet", d.device, 300, 0);
    EchoIn in{sizeof in, 1};
    EchoOut out{sizeof out, 0};
    EXPECT_EQ(static_cast<int>(0x80000002), quiet.RequestResponse(in, out, "echo"));
    d.fake.readJsonRequest();
    CProtocolManager odd("odd", d.device, 5000, 0);
    auto call = std::async(std::launch::async, [&] { return odd.RequestResponse(in, out, "echo"); });
    d.answer("odd.echo", "{ \"result\" : true, \"params\" : { \"value\" : \"six\" } }");
    EXPECT_EQ(static_cast<int>(0x80000015), call.get());
}

TEST(DevSdkPublicKey, KeyAndCipherMaskFromTheDevice)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    const std::string twelve = "\"x\", \"x\", \"x\", \"x\", \"x\", \"x\", \"x\", \"x\", \"x\", \"x\", \"ROAE\", \"RPAC\"";
    struct Case {
        std::string reply;
        int result;
        unsigned int ability;
    } cases[] = {
        {rpctest::keyReply("\"aes\", \"RPAC\""), 0, 3},
        {rpctest::keyReply("\"AES\", \"AES\""), 0, 1}, // each name counts once
        {rpctest::keyReply(twelve), 0, 0},             // only the first ten are read
        {rpctest::keyReply("\"ROAE\""), 0, 4},
        {"{ \"result\" : true, \"params\" : { \"pub\" : \"N:1,E:2,F:3\" } }", -1, 99},
        {"{ \"result\" : true, \"params\" : { \"pub\" : \"\" } }", -1, 99},
        {"{ \"result\" : false, \"error\" : { \"code\" : 17 } }", static_cast<int>(0x80000015), 99},
    };
    for (const Case& c : cases) {
        std::string modulus, exponent;
        unsigned int ability = 99;
        auto call = std::async(std::launch::async,
                               [&] { return CPublicKey::GetEncryptInfo(d.device, modulus, exponent, ability, 5000); });
        EXPECT_TRUE(d.answer("Security.getEncryptInfo", c.reply)["params"].isNull());
        EXPECT_EQ(c.result, call.get()) << c.reply;
        EXPECT_EQ(c.ability, ability) << c.reply;
        if (c.result == 0) {
            EXPECT_EQ(devsdktest::deviceKey().modulus, modulus);
            EXPECT_EQ(devsdktest::deviceKey().exponent, exponent);
        }
    }
}

// The client's channel-name read on devices of the three protocols, the
// older protocol's text requests, and the request texts the device sees.
#include "NewConfigTestSupport.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::methodOf;
using ncfgtest::parse;

namespace {

const std::string kTitles =
    "{ \"id\" : 0, \"params\" : { \"table\" : [ { \"Name\" : \"Gate\" }, { \"Name\" : \"Yard\" } ] }, \"result\" : true }";

// Answers the probe and the member names; "ChannelTitle" with `titles`.
devsdktest::ConfigResponder::Handler jsonDevice(const std::string& titles, bool answerProbe = true)
{
    return [titles, answerProbe](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6) return {};
        const DuzADE::Json::Value root = parse(r.text);
        const std::string method = root["method"].asString();
        if (method == "configManager.getMemberNames")
            return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"names\":[\"Encode\"]}}")};
        if (method == "configManager.getConfig" && root["params"]["name"].asString() == "ANY")
            return answerProbe ? std::vector<std::string>{jsonReplyPacket(r, "{\"result\":false}", 1)}
                               : std::vector<std::string>{};
        if (method == "configManager.getConfig" && root["params"]["name"].asString() == "ChannelTitle")
            return {jsonReplyPacket(r, titles)};
        return {};
    };
}

const char* const kRefusedLocally = "{ \"id\" : 0, \"params\" : null, \"result\" : false }\n";

} // namespace

TEST(DevNewConfigChannelTitle, JsonRpcDeviceLeavesItsWholeReply)
{
    ncfgtest::Device d(jsonDevice(kTitles));
    std::vector<char> reply(1024 * 1024, 'x');
    int error = -5;
    ASSERT_EQ(0, d.module.GetDevConfig(d.sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(),
                                       static_cast<unsigned int>(reply.size()), &error, 5000));
    EXPECT_EQ(0, error);
    EXPECT_EQ(kTitles, std::string(reply.data()));
    EXPECT_EQ('\0', reply[kTitles.size() + 1]) << "the whole buffer is cleared before sending";

    // The request as the device saw it: members in name order, no
    // "channel" for all channels, id = sequence * 256 + 20, session 9.
    ConfigRequest sent;
    for (const ConfigRequest& r : d.responder->seen())
        if (r.text.find("ChannelTitle") != std::string::npos) sent = r;
    EXPECT_EQ(20, sent.kind);
    EXPECT_EQ("{ \"id\" : " + std::to_string(sent.sequence * 256 + 20) +
                  ", \"method\" : \"configManager.getConfig\", \"params\" : { \"name\" : \"ChannelTitle\" }, "
                  "\"session\" : 9 }\n",
              sent.text);
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigChannelTitle, ChannelNumberOnlyForNamesThatHaveOne)
{
    // Every name is answered, so that each read may wait as long as a busy
    // machine needs to send its request.
    const auto titles = jsonDevice(kTitles);
    ncfgtest::Device d([titles](const ConfigRequest& r) {
        std::vector<std::string> replies = titles(r);
        if (replies.empty() && r.command == 0xF6) replies.push_back(jsonReplyPacket(r, "{\"result\":false}"));
        return replies;
    });
    std::vector<char> reply(4096);
    struct Case {
        const char* name;
        int channel;
        const char* params;
    } cases[] = {
        {"ChannelTitle", 2, "{\"channel\":2,\"name\":\"ChannelTitle\"}"},
        {"Network", 3, "{\"name\":\"Network\"}"},
        {"network", 3, "{\"name\":\"network\"}"},
    };
    for (const Case& c : cases) {
        d.module.GetDevConfig(d.sdk.device, const_cast<char*>(c.name), c.channel, reply.data(), 4096, nullptr, 5000);
        const std::vector<std::string> sent = d.responder->requestsFor("configManager.getConfig");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(c.params, DuzADE::Json::WriteText(parse(sent.back())["params"]).substr(0, strlen(c.params)))
            << c.name;
    }
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigChannelTitle, OlderProtocolDevicePassesTheNameToTheBinaryBridge)
{
    // The method framework without "ChannelTitle" among the configuration
    // members: protocol 1, and the older protocol does not know the name.
    ncfgtest::Device d(jsonDevice(kTitles));
    d.setAbility(53, 1);
    std::vector<char> reply(1024 * 1024);
    EXPECT_EQ(0x80000017u, static_cast<unsigned int>(d.module.GetDevConfig(
                               d.sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(),
                               static_cast<unsigned int>(reply.size()), nullptr, 5000)));
    EXPECT_STREQ(kRefusedLocally, reply.data());
    EXPECT_TRUE(d.responder->olderProtocolRequests().empty());
    EXPECT_TRUE(d.responder->requestsFor("configManager.getConfig").size() == 1) << "only the probe";
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigChannelTitle, DeviceWithoutEitherProtocolIsAnsweredByTheBinaryBridge)
{
    // The probe goes unanswered: no JSON-RPC, no older protocol.
    ncfgtest::Device d(jsonDevice(kTitles, false));
    std::vector<char> reply(1024 * 1024);
    EXPECT_EQ(0x80000017u, static_cast<unsigned int>(d.module.GetDevConfig(
                               d.sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(),
                               static_cast<unsigned int>(reply.size()), nullptr, 5000)));
    EXPECT_STREQ(kRefusedLocally, reply.data());
    EXPECT_EQ(1u, d.responder->requestsFor("configManager.getConfig").size()) << "only the probe";
}

TEST(DevNewConfigOlderProtocol, SnapInfoTextInSeveralPackets)
{
    const std::string text = "{\"SnapInfo\":[{\"Enable\":true,\"Interval\":5},{\"Enable\":false,\"Interval\":9}]}";
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF5) return devsdktest::f5ReplyPackets(r, text, 0, 1, 16);
        return {};
    });
    std::vector<char> reply(4096, 'x');
    int error = -5;
    ASSERT_EQ(0, d.module.GetDevConfig(d.sdk.device, const_cast<char*>("SnapInfo"), -1, reply.data(), 4096, &error,
                                       5000));
    EXPECT_EQ(0, error);
    EXPECT_EQ(text, std::string(reply.data()));
    const std::vector<std::string> sent = d.responder->olderProtocolRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("{\"Request\":{\"Channel\":0,\"Name\":\"SnapInfo\",\"OperateType\":\"GetConfig\"}}", sent[0]);
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigOlderProtocol, ReplyMustLeaveRoomForItsTerminator)
{
    const std::string text(63, 'a');
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF5) return devsdktest::f5ReplyPackets(r, text, 0, 0, 20);
        return {};
    });
    std::vector<char> reply(64, 'x');
    EXPECT_EQ(0, d.module.GetDevConfig(d.sdk.device, const_cast<char*>("SnapInfo"), -1, reply.data(), 64, nullptr,
                                       5000));
    EXPECT_EQ(text, std::string(reply.data()));
    // One byte more would leave the text unterminated: refused.
    EXPECT_EQ(0x80000016u, static_cast<unsigned int>(d.module.GetDevConfig(
                               d.sdk.device, const_cast<char*>("SnapInfo"), -1, reply.data(), 63, nullptr, 5000)));
}

TEST(DevNewConfigOlderProtocol, WritesAndRefusals)
{
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        return devsdktest::f5ReplyPackets(r, "{}", r.text.find("\"Channel\":3") != std::string::npos ? 2 : 0, 1);
    });
    struct Case {
        int channel;
        const char* body;
        const char* sent;
        unsigned int result;
    } cases[] = {
        {0, "{\"WaterMark\":{\"Enable\":true}}",
         "{\"Request\":{\"Channel\":1,\"Name\":\"WaterMark\",\"OperateType\":\"SetConfig\"},\"WaterMark\":{\"Enable\":true}}",
         0},
        {0, "", "{\"Request\":{\"Channel\":1,\"Name\":\"WaterMark\",\"OperateType\":\"SetConfig\"}}", 0},
        {2, "{}", "{\"Request\":{\"Channel\":3,\"Name\":\"WaterMark\",\"OperateType\":\"SetConfig\"}}", 0x80000015},
    };
    for (const Case& c : cases) {
        int error = -5, restart = -5;
        std::string body = c.body;
        EXPECT_EQ(c.result, static_cast<unsigned int>(d.module.SetDevConfig(
                                d.sdk.device, const_cast<char*>("WaterMark"), c.channel, &body[0],
                                static_cast<unsigned int>(body.size()), &error, &restart, 5000)));
        EXPECT_EQ(c.sent, d.responder->olderProtocolRequests().back());
        EXPECT_EQ(1, restart);
    }
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigNames, TablesAndUnsafeNames)
{
    EXPECT_EQ(0, CDevNewConfig::IsF6Config(0, "SnapInfo"));
    EXPECT_EQ(1, CDevNewConfig::IsF6Config(0, "snapinfo"));
    EXPECT_EQ(0, CDevNewConfig::IsConfigWithChannel("network"));
    EXPECT_EQ(0, CDevNewConfig::IsConfigWithChannel(""));
    EXPECT_EQ(1, CDevNewConfig::IsConfigWithChannel("ChannelTitle"));
    EXPECT_EQ(1, CDevNewConfig::IsF5Config("RemoteStorageLimit"));
    EXPECT_EQ(0, CDevNewConfig::IsF5Config("ChannelTitle"));
    EXPECT_EQ(0, CDevNewConfig::IsF5Config(nullptr));

    CDevNewConfig module(&g_Manager);
    char reply[256];
    char text[] = "{}";
    // Nothing is sent for a name that would break the request text or not
    // fit its buffer; the login is not even looked at.
    for (const std::string& name : {std::string("Chan\"nel"), std::string("Back\\slash"), std::string("Line\nfeed"),
                                    std::string(1100, 'n')}) {
        std::string n = name;
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.GetDevConfig(1, &n[0], -1, reply, sizeof reply,
                                                                              nullptr, 100)));
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.SetDevConfig(1, &n[0], -1, text, 2, nullptr,
                                                                              nullptr, 100)));
    }
}

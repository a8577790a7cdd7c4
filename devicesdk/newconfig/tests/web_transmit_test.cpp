// Web transmit and configuration writes: write options, the fallback after a
// refused JSON-RPC read, other methods, the shaping of written tables, and
// direct transmission.
#include <cstdint>

#include "NewConfigTestSupport.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;

namespace {

// A JSON-RPC device that answers the probe and every configuration request
// with `reply`; direct transmissions are echoed.
devsdktest::ConfigResponder::Handler answering(const std::string& reply)
{
    return [reply](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xDA) return {jsonReplyPacket(r, "{\"echo\":" + std::to_string(r.text.size()) + "}")};
        if (r.command != 0xF6) return {};
        const DuzADE::Json::Value root = parse(r.text);
        if (root["params"]["name"].asString() == "ANY") return {jsonReplyPacket(r, "{\"result\":true}")};
        if (root["method"].asString() == "ptz.factory.instance") return {jsonReplyPacket(r, "{\"result\":77}")};
        if (root["method"].asString().compare(0, 14, "configManager.") == 0) return {jsonReplyPacket(r, reply)};
        return {};
    };
}

} // namespace

TEST(DevNewConfigWebTransmit, WriteOptions)
{
    struct Case {
        const char* options;
        int error;
        int restart;
    } cases[] = {
        {"[\"NeedRestart\",\"NeedReboot\",\"PartSuccessed\"]", 13, 1},
        {"[\"NeedRestart\"]", 0, 0},
        {"[\"ValidateFailed\",\"Unknown\"]", 12, 0},
    };
    for (const Case& c : cases) {
        ncfgtest::Device d(answering(std::string("{\"result\":true,\"params\":{\"options\":") + c.options + "}}"));
        char name[] = "Encode";
        char table[] = "{\"Main\":1}";
        int error = -5, restart = -5;
        EXPECT_EQ(0, d.module.SetDevConfig(d.sdk.device, name, 0, table, sizeof table - 1, &error, &restart, 5000));
        EXPECT_EQ(c.error, error) << c.options;
        EXPECT_EQ(c.restart, restart) << c.options;
        d.expectRequestsAcceptedByJq();
    }
    DuzADE::Json::Value empty(::Json::arrayValue);
    int error = 7;
    EXPECT_EQ(0, CDevNewConfig::ParseSetConfigOptions(empty, &error, nullptr, nullptr));
    EXPECT_EQ(7, error);
}

TEST(DevNewConfigWebTransmit, RefusedReadFallsBackToTheBinaryBridge)
{
    // Neither the framework nor the older protocol: the legacy bridge
    // (not built here) answers, with the request's id in the local reply.
    ncfgtest::Device d(answering("{\"result\":false,\"error\":{\"code\":268959743}}"));
    char request[] = "{\"id\":7,\"method\":\"configManager.getConfig\",\"params\":{\"name\":\"Encode\"}}";
    char reply[256];
    EXPECT_EQ(0x80000017u, static_cast<unsigned int>(d.module.TransmitInfoForWeb(
                               d.sdk.device, request, sizeof request, reply, sizeof reply, 5000, nullptr, nullptr, nullptr)));
    EXPECT_STREQ("{ \"id\" : 7, \"params\" : null, \"result\" : false }\n", reply);

}

TEST(DevNewConfigWebTransmit, OtherMethodsNeedJsonRpc)
{
    ncfgtest::Device d(answering("{}"));
    d.setAbility(53, 1); // the framework, and the method is not listed
    char request[] = "{\"method\":\"devVideoInput.getCaps\",\"params\":null}";
    char reply[64];
    EXPECT_EQ(0x8000004fu, static_cast<unsigned int>(d.module.TransmitInfoForWeb(
                               d.sdk.device, request, sizeof request, reply, sizeof reply, 2000, nullptr, nullptr, nullptr)));
    char noMethod[] = "{\"params\":null}";
    EXPECT_EQ(-1, d.module.TransmitInfoForWeb(d.sdk.device, noMethod, 16, reply, sizeof reply, 100, nullptr, nullptr,
                                              nullptr));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.PureTransmitInfoForWeb(
                               d.sdk.device, noMethod, 16, reply, sizeof reply, 100, nullptr, nullptr, nullptr)));
}

TEST(DevNewConfigSetConfig, TablesShapedByNameAndChannel)
{
    ncfgtest::Device d(answering("{\"result\":true}"));
    struct Case {
        const char* name;
        int channel;
        const char* table;
        const char* params; // as the device sees them, compact
    } cases[] = {
        {"VideoWidget", -1, "{\"A\":1}", "{\"name\":\"VideoWidget\",\"table\":[{\"A\":1}]}"},
        {"VideoWidget", 0, "{\"A\":1}", "{\"channel\":0,\"name\":\"VideoWidget\",\"table\":{\"A\":1}}"},
        {"MonitorWall", 1, "[{\"A\":1},{\"A\":2}]", "{\"channel\":1,\"name\":\"MonitorWall\",\"table\":{\"A\":1}}"},
        {"monitorwall", -1, "{\"A\":1}", "{\"name\":\"monitorwall\",\"table\":[{\"A\":1}]}"},
        {"Network", 2, "{\"A\":1}", "{\"name\":\"Network\",\"table\":{\"A\":1}}"},
        // Kept per channel with one-channel tables of depth 1: wrapped once more for all channels.
        {"PrivacyMasking", -1, "[{\"A\":1}]", "{\"name\":\"PrivacyMasking\",\"table\":[[{\"A\":1}]]}"},
        {"WLan", 3, "{\"A\":1}", "{\"name\":\"WLan\",\"table\":{\"A\":1}}"},
        {"ptz.getCurrentProtocolCaps", -1, "{\"A\":1}", "{\"A\":1}"},
    };
    for (const Case& c : cases) {
        std::string name = c.name, table = c.table;
        EXPECT_EQ(0, d.module.SetDevConfig(d.sdk.device, &name[0], c.channel, &table[0],
                                           static_cast<unsigned int>(table.size()), nullptr, nullptr, 5000))
            << c.name;
        const std::vector<std::string> sent = d.responder->requestsFor("configManager.setConfig");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(c.params, DuzADE::Json::WriteText(parse(sent.back())["params"])) << c.name;
    }
    // The PTZ capability write addresses the object the factory made.
    EXPECT_EQ(77u, parse(d.responder->requestsFor("configManager.setConfig").back())["object"].asUInt());
    char name[] = "Encode";
    char notJson[] = "{oops";
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(
                               d.module.SetDevConfig(d.sdk.device, name, 0, notJson, 5, nullptr, nullptr, 1000)));
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigDirect, SendsNoMoreThanTheStatedSize)
{
    ncfgtest::Device d(answering("{}"));
    char text[] = "{\"method\":\"a.b\"}TRAILING";
    char out[64];
    tagNET_IN_TRANSMIT_DIRECTLY in{};
    in.dwSize = sizeof in;
    in.szInBuffer = text;
    in.dwInBufferSize = 16;
    tagNET_OUT_TRANSMIT_DIRECTLY outInfo{sizeof outInfo, out, sizeof out, 0};
    ASSERT_EQ(0, d.module.TransmitInfoByDA(d.sdk.device, &in, &outInfo, 5000));
    EXPECT_STREQ("{\"echo\":16}", out);
    const std::vector<ConfigRequest> seen = d.responder->seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ("{\"method\":\"a.b\"}", seen.back().text);

    in.dwInBufferSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.TransmitInfoByDA(d.sdk.device, &in, &outInfo, 100)));
}

TEST(DevNewConfigMembers, ExactSizesChecked)
{
    CDevNewConfig module(&g_Manager);
    char name[] = "Encode";
    tagNET_IN_DELETECFG in{sizeof in, name};
    tagNET_OUT_DELETECFG out{20, 0, 0, 0};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.DeleteDevConfig(1, &in, &out, 100)));
    out.dwSize = sizeof out;
    in.szCommand = nullptr;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.DeleteDevConfig(1, &in, &out, 100)));
    tagNET_IN_MEMBERNAME names{sizeof names, name};
    tagNET_ARRAY_NAME records[2] = {};
    tagNET_OUT_MEMBERNAME got{sizeof got, 0, 0, 0, 0, records};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.GetMemberNames(1, &names, &got, 100))) << "no room";
}

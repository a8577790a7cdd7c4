// Configuration for web pages: the protocol chosen by name and function
// list, event handlers told the device's counts, and the printed write.
#include "NewConfigTestSupport.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;

TEST(DevNewConfigWebConfig, ProtocolByNameAndFunctionList)
{
    ncfgtest::Device d([](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF5) return devsdktest::f5ReplyPackets(r, "{\"Record\":[]}");
        if (ncfgtest::methodOf(r.text) == "configManager.getConfig")
            return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"table\":{\"EventHandler\":{\"RecordEnable\":true}}}}")};
        if (ncfgtest::methodOf(r.text) == "configManager.setConfig") return {jsonReplyPacket(r, "{\"result\":true}")};
        return {};
    });
    struct Case {
        const char* name;
        int word;
        uint32_t bit;
        int json;
    } cases[] = {
        {"Encode", 0, 0, 0}, {"Record", 0, 0, 0}, {"Raid", 0, 0, 1}, {"ChannelTitle", 0, 0, 1}, {"MotionDetect", 0, 0, 0},
        {"MotionDetect", 30, 1u << 3, 1}, {"NAS", 30, 1u << 1, 1}, {"Encode", 46, 1u << 2, 1},
    };
    for (const Case& c : cases) {
        if (c.word) d.setAbility(c.word, c.bit);
        EXPECT_EQ(c.json, d.module.IsF6ConfigForWeb(d.sdk.device, c.name)) << c.name << " " << c.word;
    }

    char reply[2048];
    char name[] = "LocalAlarm";
    int error = -5;
    ASSERT_EQ(0, d.module.GetDevConfigForWeb(d.sdk.device, name, 1, reply, sizeof reply, &error, 5000));
    const DuzADE::Json::Value handler = parse(reply)["params"]["table"]["EventHandler"];
    auto* device = reinterpret_cast<afk_device_s*>(d.sdk.device);
    EXPECT_EQ(device->channelcount(device), handler["SDK_RecordChannel"].asInt());
    EXPECT_TRUE(handler["SDK_AlarmOutChannel"].isInt());
    EXPECT_TRUE(handler["RecordEnable"].asBool());

    char title[] = "ChannelTitle";
    char table[] = "[{\"Name\":\"Gate\"}]\n";
    ASSERT_EQ(0, d.module.SetDevConfigForWeb(d.sdk.device, title, 2, table, sizeof table - 1, &error, nullptr, 5000));
    ConfigRequest sent;
    for (const ConfigRequest& r : d.responder->seen())
        if (ncfgtest::methodOf(r.text) == "configManager.setConfig") sent = r;
    EXPECT_EQ("{\"method\" : \"configManager.setConfig\", \"id\" : " + std::to_string(sent.sequence * 256 + 20) +
                  ", \"session\" : 9, \"params\" : { \"channel\":2, \"name\" : \"ChannelTitle\", \"table\" : "
                  "[{\"Name\":\"Gate\"}] } }",
              sent.text);
    d.expectRequestsAcceptedByJq();
}

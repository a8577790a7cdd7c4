// Configuration deletion and member names, the WPS connection and the two
// encode-plan queries against the stand-in: the request each sends, the
// reply read into the caller's record (of the current or an older
// version), and the refusals.
#include "NewConfigTestSupport.h"
#include "newconfig/ConfigMembers.h"
#include "newconfig/DeviceRequests.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::requestIs;

namespace {

// Answers `method` with `reply` (restart byte `restart`), factories with
// `factoryReply`, and stays silent otherwise.
devsdktest::ConfigResponder::Handler answer(const std::string& method, const std::string& reply,
                                            const std::string& factoryReply = "{\"result\":66}",
                                            unsigned char restart = 0)
{
    return [=](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6) return {};
        const std::string m = ncfgtest::methodOf(r.text);
        if (m.find(".factory.") != std::string::npos) return {jsonReplyPacket(r, factoryReply)};
        if (m == method) return {jsonReplyPacket(r, reply, 0, restart)};
        return {};
    };
}

std::string lastRequest(const ncfgtest::Device& d, const std::string& method)
{
    const auto texts = d.responder->requestsFor(method);
    return texts.empty() ? std::string() : texts.back();
}

} // namespace

TEST(DevNewConfigDeviceRequests, DeleteConfiguration)
{
    ncfgtest::Device d(answer("configManager.deleteConfig",
                              R"({"result":true,"params":{"options":["NeedReboot","needrestart","Other"]}})",
                              "{\"result\":31}", 1));
    char name[] = "Encode";
    tagNET_IN_DELETECFG in{sizeof in, name};
    tagNET_OUT_DELETECFG out{sizeof out, -5, -5, 0};
    ASSERT_EQ(0, d.module.DeleteDevConfig(d.sdk.device, &in, &out, 5000));
    EXPECT_EQ(3u, out.dwOptionMask);
    EXPECT_EQ(0, out.nError);
    EXPECT_EQ(1, out.nRestart);
    EXPECT_EQ(sizeof out, out.dwSize);
    EXPECT_TRUE(requestIs(lastRequest(d, "configManager.deleteConfig"),
                          R"({"method":"configManager.deleteConfig","params":{"name":"Encode"},"object":31})"));
    EXPECT_TRUE(requestIs(lastRequest(d, "configManager.factory.instance"),
                          R"({"method":"configManager.factory.instance","params":{"channel":0}})"));
    d.expectRequestsAcceptedByJq();

    tagNET_OUT_DELETECFG wide{20, 0, 0, 0};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.DeleteDevConfig(d.sdk.device, &in, &wide, 5000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.DeleteDevConfig(0, &in, &out, 5000)));
    tagNET_IN_DELETECFG noName{sizeof noName, nullptr};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.DeleteDevConfig(d.sdk.device, &noName, &out, 5000)));
}

TEST(DevNewConfigDeviceRequests, ConfigurationRepliesThatFail)
{
    struct Case {
        const char* reply; // null: the device stays silent
        unsigned int result;
        uint32_t options;
    } cases[] = {
        {"{\"result\":false,\"params\":{\"options\":[\"NeedReboot\"]}}", 0x80000015, 2},
        {"not json", 0x80000183, 0},
        {nullptr, 0x80000183, 0}, // the empty reply of a time-out does not parse
        {"{\"params\":{\"options\":[\"NeedReboot\"]}}", 0, 0}, // options count with a "result" only
    };
    for (const Case& c : cases) {
        ncfgtest::Device d(answer("configManager.deleteConfig", c.reply ? c.reply : "", "{\"result\":31}"));
        if (!c.reply) d.responder.reset(new devsdktest::ConfigResponder(d.sdk.fake, answer("none", "")));
        char name[] = "Encode";
        tagNET_IN_DELETECFG in{sizeof in, name};
        tagNET_OUT_DELETECFG out{sizeof out, 0, 0, 0};
        EXPECT_EQ(c.result, static_cast<unsigned int>(d.module.DeleteDevConfig(d.sdk.device, &in, &out,
                                                                                 c.reply ? 5000 : 300)))
            << (c.reply ? c.reply : "silent");
        EXPECT_EQ(c.options, out.dwOptionMask) << (c.reply ? c.reply : "silent");
    }
}

TEST(DevNewConfigDeviceRequests, MemberNames)
{
    // The configuration manager cannot be created: the request goes out
    // with object 0.
    ncfgtest::Device d(answer("configManager.getMemberNames",
                              R"({"result":true,"params":{"names":["General","Encode12345","C","D","E"]}})",
                              "{\"result\":false}"));
    char first[64], second[8];
    memset(second, 'x', sizeof second);
    tagNET_ARRAY_NAME records[2] = {{0, first, sizeof first}, {0, second, 4}};
    char name[] = "All";
    tagNET_IN_MEMBERNAME in{sizeof in, name};
    tagNET_OUT_MEMBERNAME out{sizeof out, 0, 0, 2, 0, records};
    ASSERT_EQ(0, d.module.GetMemberNames(d.sdk.device, &in, &out, 5000));
    EXPECT_EQ(2, out.nRetNameCount);
    EXPECT_STREQ("General", first);
    EXPECT_EQ(8, records[0].nNameLen);
    EXPECT_EQ(24u, records[0].dwSize);
    EXPECT_EQ(std::string("Enc\0xxxx", 8), std::string(second, sizeof second)) << "cut one more to keep the terminator";
    EXPECT_EQ(4, records[1].nNameLen);
    EXPECT_TRUE(requestIs(lastRequest(d, "configManager.getMemberNames"),
                          R"({"method":"configManager.getMemberNames","params":{"name":"All"},"object":0})"));
    d.expectRequestsAcceptedByJq();

    for (auto broken : {+[](tagNET_OUT_MEMBERNAME& o) { o.nTotalNameCount = 0; },
                        +[](tagNET_OUT_MEMBERNAME& o) { o.pstNames = nullptr; },
                        +[](tagNET_OUT_MEMBERNAME& o) { o.dwSize = 28; }}) {
        tagNET_OUT_MEMBERNAME bad = out;
        broken(bad);
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetMemberNames(d.sdk.device, &in, &bad, 5000)));
    }
}

TEST(DevNewConfigDeviceRequests, WpsConnection)
{
    ncfgtest::Device d(answer("netApp.connectByWps",
                              R"({"result":true,"params":{"info":{"WLanPin":"12345678901234567890"}}})"));
    tagQXCTRL_CONNECT_WIFI_BYWPS record{};
    record.dwSize = sizeof record;
    record.stuIn.dwSize = sizeof record.stuIn;
    record.stuOut.dwSize = sizeof record.stuOut;
    record.stuIn.nType = 2;
    strcpy(record.stuIn.szSSID, "home");
    strcpy(record.stuIn.szApPin, "1234");
    ASSERT_EQ(0, d.module.CtrlConnectByWps(d.sdk.device, &record));
    EXPECT_STREQ("123456789012345", record.stuOut.szWLanPin);
    EXPECT_STREQ("home", record.stuIn.szSSID);
    EXPECT_TRUE(requestIs(lastRequest(d, "netApp.connectByWps"),
                          R"({"method":"netApp.connectByWps","object":66,)"
                          R"("params":{"info":{"SSID":"home","ApPin":"1234","WLanPin":"","Type":2}}})"));
    d.expectRequestsAcceptedByJq();

    // An older caller: a 44-byte in-part (type and SSID), the out-part right
    // after it, with or without room for the PIN.
    for (uint32_t outSize : {20u, 4u}) {
        unsigned char old[4 + 44 + 20] = {};
        const uint32_t sizes[] = {4 + 44 + outSize, 44};
        memcpy(old, sizes, sizeof sizes);
        const int type = 1;
        memcpy(old + 8, &type, 4);
        memcpy(old + 12, "cafe", 5);
        memset(old + 20, 'z', 24); // beyond the SSID's terminator: never read as the PIN
        memcpy(old + 48, &outSize, 4);
        ASSERT_EQ(0, d.module.CtrlConnectByWps(d.sdk.device, reinterpret_cast<tagQXCTRL_CONNECT_WIFI_BYWPS*>(old)));
        EXPECT_TRUE(requestIs(lastRequest(d, "netApp.connectByWps"),
                              R"({"method":"netApp.connectByWps","object":66,)"
                              R"("params":{"info":{"SSID":"cafe","ApPin":"","WLanPin":"","Type":1}}})"));
        EXPECT_EQ(outSize == 20 ? std::string("123456789012345") : std::string(),
                  std::string(reinterpret_cast<char*>(old + 52)))
            << outSize;
    }

    tagQXCTRL_CONNECT_WIFI_BYWPS noIn = record;
    noIn.stuIn.dwSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &noIn)));
    tagQXCTRL_CONNECT_WIFI_BYWPS noOut = record;
    noOut.stuOut.dwSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &noOut)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(0, &record)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, nullptr)));
}

TEST(DevNewConfigDeviceRequests, WpsRefusedByTheDevice)
{
    ncfgtest::Device d(answer("netApp.connectByWps", R"({"result":false,"error":{"code":285409282}})"));
    tagQXCTRL_CONNECT_WIFI_BYWPS record{};
    record.dwSize = sizeof record;
    record.stuIn.dwSize = sizeof record.stuIn;
    record.stuOut.dwSize = sizeof record.stuOut;
    strcpy(record.stuOut.szWLanPin, "kept");
    EXPECT_EQ(0x80000198u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &record)));
    EXPECT_STREQ("kept", record.stuOut.szWLanPin);
}

TEST(DevNewConfigDeviceRequests, EncodePlan)
{
    std::string types;
    for (int i = 0; i < 70; ++i) types += std::string(i ? "," : "") + (i == 1 ? "\"Bogus\"" : "\"CIF\"");
    ncfgtest::Device d(answer("encode.getEncodePlan", R"({"result":true,"params":{"BitRate":2048,"Resolution":"D1",)"
                                                      R"("ResolutionTypes":[)" + types + "]}}"));
    const tagQX_IN_GET_ENCODE_PLAN in{sizeof in, 1, 30, 500};
    tagQX_OUT_GET_ENCODE_PLAN out{};
    out.dwSize = sizeof out;
    out.emResolution = 77;
    ASSERT_EQ(0, d.module.GetEncodePlan(d.sdk.device, &in, &out, 0));
    EXPECT_EQ(2048u, out.nBitRate);
    EXPECT_EQ(0, out.emResolution); // "D1"
    EXPECT_EQ(64, out.nResolutionTypeNum);
    EXPECT_EQ(3, out.emResolutionTypes[0]); // "CIF"
    EXPECT_EQ(255, out.emResolutionTypes[1]);
    EXPECT_EQ(3, out.emResolutionTypes[63]);
    EXPECT_TRUE(requestIs(lastRequest(d, "encode.getEncodePlan"),
                          R"({"method":"encode.getEncodePlan","params":{"Channel":1,"ExpectTime":30,"Capacity":500}})"));

    // An older output record reaching only the count keeps the rest.
    unsigned char older[272];
    memset(older, 0x5A, sizeof older);
    const uint32_t size = 8;
    memcpy(older, &size, 4);
    ASSERT_EQ(0, d.module.GetEncodePlan(d.sdk.device, &in, reinterpret_cast<tagQX_OUT_GET_ENCODE_PLAN*>(older), 5000));
    int count = 0;
    memcpy(&count, older + 4, 4);
    EXPECT_EQ(64, count);
    EXPECT_EQ(0x5A, older[8]);
    EXPECT_EQ(0x5A, older[271]);
    d.expectRequestsAcceptedByJq();

    tagQX_OUT_GET_ENCODE_PLAN zero{};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetEncodePlan(d.sdk.device, &in, &zero, 5000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetEncodePlan(0, &in, &out, 5000)));
}

TEST(DevNewConfigDeviceRequests, EncodePlanByResolution)
{
    ncfgtest::Device d(answer("encode.getEncodePlanByResolution", R"({"result":true,"params":{"ExpectTime":77}})"));
    for (int code : {9999, 3}) {
        const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION in{sizeof in, 2, code, 1024, 4000};
        tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION out{sizeof out, 5};
        ASSERT_EQ(0, d.module.GetEncodePlanByResolution(d.sdk.device, &in, &out, 5000));
        EXPECT_EQ(77u, out.nExpectTime);
        const std::string name = code == 3 ? "CIF" : "Original";
        EXPECT_TRUE(requestIs(lastRequest(d, "encode.getEncodePlanByResolution"),
                              R"({"method":"encode.getEncodePlanByResolution","params":{"Channel":2,"BitRate":1024,)"
                              R"("Capacity":4000,"Resolution":")" + name + "\"}}"))
            << lastRequest(d, "encode.getEncodePlanByResolution");
    }
    d.expectRequestsAcceptedByJq();
    // A silent device: the time-out, and the caller's value stays.
    d.responder.reset(new devsdktest::ConfigResponder(d.sdk.fake, answer("none", "")));
    const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION in{sizeof in, 2, 3, 1024, 4000};
    tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION out{sizeof out, 5};
    EXPECT_EQ(0x80000002u, static_cast<unsigned int>(d.module.GetEncodePlanByResolution(d.sdk.device, &in, &out, 300)));
    EXPECT_EQ(5u, out.nExpectTime);
}

// Configuration deletion and member names against the stand-in: the
// request each sends, the reply read into the caller's record (of the
// current or an older version), and the refusals.
#include <cstdint>

#include "NewConfigTestSupport.h"
#include "SizedCallerRecord.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DeviceRequests.h"
#include "newconfig/SelfWritingRequestMaker.h"

using ncfgtest::requestIs;

namespace {

using ncfgtest::answerMethod;
using ncfgtest::lastRequest;

} // namespace

TEST(DevNewConfigDeviceRequests, DeleteConfiguration)
{
    ncfgtest::Device d(answerMethod("configManager.deleteConfig",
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
    // An input of another size is refused before its name is read.
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof in - 1), static_cast<uint32_t>(sizeof in + 4096)}) {
        devsdktest::SizedCallerRecord<tagNET_IN_DELETECFG> sized(in, size);
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.DeleteDevConfig(d.sdk.device, sized.get(), &out, 5000)))
            << size;
    }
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
        ncfgtest::Device d(answerMethod("configManager.deleteConfig", c.reply ? c.reply : "", "{\"result\":31}"));
        if (!c.reply) d.responder.reset(new devsdktest::ConfigResponder(d.sdk.fake, answerMethod("none", "")));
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
    ncfgtest::Device d(answerMethod("configManager.getMemberNames",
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
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof in - 1), static_cast<uint32_t>(sizeof in + 4096)}) {
        devsdktest::SizedCallerRecord<tagNET_IN_MEMBERNAME> sized(in, size);
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetMemberNames(d.sdk.device, sized.get(), &out, 5000)))
            << size;
    }
}

TEST(DevNewConfigDeviceRequests, WpsAndPlansWaitForTheirRequestMaker)
{
    // The requests belong to a family above this module: until it registers
    // them the calls say so, and nothing goes out.
    ncfgtest::Device d(answerMethod("netApp.connectByWps", R"({"result":true})"));
    SetSelfWritingRequestMaker(nullptr);
    tagQXCTRL_CONNECT_WIFI_BYWPS record{};
    record.dwSize = sizeof record;
    record.stuIn.dwSize = sizeof record.stuIn;
    record.stuOut.dwSize = sizeof record.stuOut;
    EXPECT_EQ(0x80000017u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &record)));
    const tagQX_IN_GET_ENCODE_PLAN in{sizeof in, 1, 30, 500};
    tagQX_OUT_GET_ENCODE_PLAN out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0x80000017u, static_cast<unsigned int>(d.module.GetEncodePlan(d.sdk.device, &in, &out, 5000)));
    EXPECT_TRUE(d.responder->requestsFor("netApp.connectByWps").empty());
    EXPECT_TRUE(d.responder->requestsFor("encode.getEncodePlan").empty());
}

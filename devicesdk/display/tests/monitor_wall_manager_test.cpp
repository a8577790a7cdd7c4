// The wall manager on the stand-in device: each operation on an object made
// for it and released after, the name and entry caps, the get-enable and
// composite-capability replies, and the composite capabilities through the
// extended configuration.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "DisplayFixture.h"
#include "configex/CompositeCapsHook.h"
#include "configex/DevConfigEx.h"
#include "display/MonitorWallManager.h"

using devsdktest::jqHolds;
using disptest::OnStandIn;

namespace {

// The fixture scripts a device whose factory hands out object 12, and the tests compare what
// callers get back with what the device received. A request is filled by SetRequestInfo and passed
// to MonitorWallManagerCall, which obtains an object, sends the operation on it and releases it,
// even when the request turns out to have nothing to send. The factory's reply is a constructor
// argument, so a test can make that first step fail. Enable replies are parsed without a device.
// The composite capabilities go through a query function that has to be installed before the
// configuration call can use it.
struct Manager : OnStandIn {
    explicit Manager(const std::string& instance = R"({"result":12})")
    {
        // getEnable and getCompositeCaps are offered here but get no answer from the fixture; a
        // test that needs the reply scripts its own.
        script.offer({"monitorWallManager.factory.instance", "monitorWallManager.destroy", "monitorWallManager.remove",
                      "monitorWallManager.getEnable", "monitorWallManager.addMonitorWall",
                      "monitorWallManager.getCompositeCaps"});
        script.answerJson("monitorWallManager.factory.instance", instance);
        script.answerJson("monitorWallManager.destroy", R"({"result":true})");
        script.answerJson("monitorWallManager.remove", R"({"result":true})");
        script.answerJson("monitorWallManager.addMonitorWall", R"({"result":true})");
        script.start();
    }
    size_t sent(const char* method) const { return script.sentOf(method).size(); }
};

} // namespace

TEST(MonitorWallManager, OperationsOnTheirOwnObject)
{
    Manager d;
    auto remove = disptest::zeroed<tagNET_IN_MONITORWALL_REMOVE>();
    // The count claims 40 names, more than are sent: 32 go out, "w0" to "w31".
    remove->nMonitorWallNum = 40;
    for (int i = 0; i < kManagerNames; ++i) snprintf(remove->szNames[i], sizeof remove->szNames[i], "w%d", i);
    CReqMonitorWallManagerRemove request;
    // The header stays empty; the object id 12 seen below comes from the factory's reply.
    request.SetRequestInfo({}, *remove);
    ASSERT_EQ(0, MonitorWallManagerCall(d.manager, d.login(), request, 5000));
    const auto removes = d.script.sentOf("monitorWallManager.remove");
    ASSERT_EQ(1u, removes.size());
    EXPECT_EQ(12u, removes[0].first["object"].asUInt());
    EXPECT_EQ(32u, removes[0].first["params"]["names"].size());
    EXPECT_EQ("w31", removes[0].first["params"]["names"][31u].asString());

    // Nothing to send: the call fails, the object is released all the same.
    remove->nMonitorWallNum = 0;
    request.SetRequestInfo({}, *remove);
    EXPECT_EQ(-1, MonitorWallManagerCall(d.manager, d.login(), request, 5000));
    auto getEnable = disptest::zeroed<tagNET_IN_MONITORWALL_GET_ENABLE>();
    CReqMonitorWallManagerGetEnable enable;
    enable.SetRequestInfo({}, *getEnable);
    EXPECT_EQ(-1, MonitorWallManagerCall(d.manager, d.login(), enable, 5000));
    // A count of -1 differs from 0: the request is sent, with no names in it, where 0 was refused.
    getEnable->nMonitorWallNum = -1;
    enable.SetRequestInfo({}, *getEnable);
    // The return value is ignored because getEnable has no scripted reply; what counts is the
    // request that went out.
    MonitorWallManagerCall(d.manager, d.login(), enable, 5000);
    const auto gets = d.script.sentOf("monitorWallManager.getEnable");
    // Just one request arrived, so the earlier call with a count of 0 sent nothing.
    ASSERT_EQ(1u, gets.size());
    EXPECT_TRUE(gets[0].first["params"]["names"].isNull());
    // Four calls so far, two of them with nothing to send, and each one made and released its own
    // object.
    EXPECT_EQ(4u, d.sent("monitorWallManager.factory.instance"));
    EXPECT_EQ(4u, d.sentAtLeast("monitorWallManager.destroy", 4));

    CReqMonitorWallManagerAddMonitorWall add;
    // A zeroed wall is an enabled one: the struct stores a disable flag, and the request carries
    // its negation as "Enable":true.
    auto wall = disptest::zeroed<tagQX_MONITORWALL>();
    strcpy(wall->szName, "new");
    add.SetRequestInfo({}, *wall);
    ASSERT_EQ(0, MonitorWallManagerCall(d.manager, d.login(), add, 5000));
    EXPECT_EQ(0, add.GetMonitorWallID()) << "no params: wall number 0";
    const auto adds = d.script.sentOf("monitorWallManager.addMonitorWall");
    ASSERT_EQ(1u, adds.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteText(adds[0].first),
        R"({"method":"monitorWallManager.addMonitorWall","object":12,"params":{"monitorWall":{"Name":"new","GridLine":0,
            "GridColumn":0,"Enable":true,"Desc":""}}})"));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests(), &failed)) << failed;
}

TEST(MonitorWallManager, NoObjectNoOperation)
{
    Manager d(R"({"result":0})");
    auto remove = disptest::zeroed<tagNET_IN_MONITORWALL_REMOVE>();
    // One name is asked for, so the request itself could be sent; the failure comes from the
    // factory's result of 0, which means no object.
    remove->nMonitorWallNum = 1;
    CReqMonitorWallManagerRemove request;
    request.SetRequestInfo({}, *remove);
    EXPECT_EQ(static_cast<int>(0x80000181), MonitorWallManagerCall(d.manager, d.login(), request, 5000));
    EXPECT_EQ(0u, d.sent("monitorWallManager.remove"));
}

TEST(MonitorWallManager, EnableReplies)
{
    struct Case {
        int names, flags, entries;
    };
    // Three names with two flags cannot be paired and give no entries, though the reply still
    // parses. Forty pairs are cut to 32.
    for (const Case& c : {Case{3, 2, 0}, Case{40, 40, 32}, Case{1, 1, 1}}) {
        std::string names, flags;
        for (int i = 0; i < c.names; ++i) names += std::string(i ? "," : "") + "\"n" + std::to_string(i) + "\"";
        // Flags alternate from true, so the first entry is enabled.
        for (int i = 0; i < c.flags; ++i) flags += std::string(i ? "," : "") + (i % 2 ? "false" : "true");
        const std::string reply = R"({"result":true,"params":{"names":[)" + names + "],\"enable\":[" + flags + "]}}";
        CReqMonitorWallManagerGetEnable request;
        ASSERT_EQ(0, request.Deserialize(reply.c_str(), 0));
        EXPECT_EQ(c.entries, request.GetResult().nMonitorWallNum) << reply;
        if (c.entries) {
            EXPECT_EQ(1, request.GetResult().stuEnable[0].bEnable);
            EXPECT_STREQ("n0", request.GetResult().stuEnable[0].szName);
        }
    }
}

TEST(MonitorWallManager, CompositeCapsThroughTheExtendedConfiguration)
{
    Manager d;
    // The lambda runs at once and returns the reply text: 70 modes, "Split1" to "Split70", more
    // than the 64 the result keeps.
    d.script.answerJson("monitorWallManager.getCompositeCaps", [] {
        std::string modes;
        for (int i = 0; i < 70; ++i) modes += std::string(i ? "," : "") + "\"Split" + std::to_string(i + 1) + "\"";
        return R"({"result":true,"params":{"caps":{"MaxFreeWindow":6,"Modes":[)" + modes + "]}}}";
    }());
    CDevConfigEx config(&d.manager);
    auto in = disptest::zeroed<tagNET_IN_COMPOSITE_CAPS>();
    auto out = disptest::zeroed<tagNET_OUT_COMPOSITE_CAPS>();
    // More channels than one query carries; 256 of the 300 are sent.
    in->nChannelNum = 300;
    in->nLayoutFirst = 2;
    in->nLayoutSecond = 3;
    // With no query function installed the call fails before reaching the device, as the single
    // recorded request further down confirms.
    SetCompositeCapsQuery(nullptr);
    EXPECT_EQ(static_cast<int>(0x80000017), config.GetDevCaps(d.login(), 4, in.get(), out.get(), 5000));
    SetCompositeCapsQuery(&QueryCompositeCaps);
    ASSERT_EQ(0, config.GetDevCaps(d.login(), 4, in.get(), out.get(), 5000));
    const auto sent = d.script.sentOf("monitorWallManager.getCompositeCaps");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(256u, sent[0].first["params"]["channels"].size());
    EXPECT_EQ("2x3", sent[0].first["params"]["layout"].asString());
    EXPECT_EQ(64, out->nModeNum);
    // Index 63 holds "Split64", which reads as mode 64, so the cut falls after the 64th name.
    EXPECT_EQ(64, out->emModes[63]);
    EXPECT_EQ(6, out->nMaxFreeWindow);
    // Each input is set to 0 on its own and then restored, so every failure has one cause.
    for (int* count : {&in->nChannelNum, &in->nLayoutFirst, &in->nLayoutSecond}) {
        const int kept = *count;
        *count = 0;
        EXPECT_EQ(static_cast<int>(0x80000007), config.GetDevCaps(d.login(), 4, in.get(), out.get(), 5000));
        *count = kept;
    }
    // The query function is held outside the config object and would otherwise stay installed for
    // later tests.
    SetCompositeCapsQuery(nullptr);
}

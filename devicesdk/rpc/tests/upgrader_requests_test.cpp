// The upgrader requests on their own: the envelopes they write (checked with
// jq), the instance reply forms, and both readers of the upgrade state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/UpgraderRequests.h"

using devsdktest::jqRequestIs;

TEST(UpgraderRequests, Envelopes)
{
    CReqUpgradeInstance instance;
    instance.SetRequestInfo({3, 2 * 256 + 43, 5});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(instance), R"({"method":"upgrader.factory.instance","params":null})"))
        << "no object on the instance";
    CReqUpgradeInstanceDestroy destroy;
    destroy.SetRequestInfo(3, 2 * 256 + 43, 5);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(destroy), R"({"method":"upgrader.destroy","object":5,"params":null})"));
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(destroy), "(.session | type) == \"number\" and .id == 555"));
    CReqUpgradeAppenData append;
    append.SetRequestInfo({3, 9, 5}, 7232);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(append), R"({"method":"upgrader.appendData","object":5,"params":{"length":7232}})"));
    CReqUpgradeCancel cancel;
    cancel.SetRequestInfo({3, 9, 5});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(cancel), R"({"method":"upgrader.cancel","object":5,"params":null})"));
    ReqUpgradeCheck check;
    check.SetRequestInfo({3, 9, 0});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(check), R"({"method":"upgrader.check","object":0,"params":null})"));
}

TEST(UpgraderRequests, InstanceReplies)
{
    struct Case {
        const char* text;
        int result;
        unsigned int id;
    };
    for (const Case& c : {Case{R"({"result":17})", 0, 17}, Case{R"({"result":true})", 0, 1},
                          Case{R"({"result":0})", static_cast<int>(0x90090004), 0},
                          Case{R"({"result":false})", static_cast<int>(0x90090004), 0},
                          Case{R"({"params":{}})", static_cast<int>(0x90090004), 0},
                          Case{"not json", static_cast<int>(0x80000015), 0}}) {
        CReqUpgradeInstance instance;
        EXPECT_EQ(c.result, devsdktest::replyTo(instance, c.text)) << c.text;
        EXPECT_EQ(c.id, instance.GetInstance()) << c.text;
    }
    CReqUpgradeInstance kept;
    kept.SetRequestInfo({1, 1, 9});
    EXPECT_EQ(0, devsdktest::replyTo(kept, R"({"params":{}})")) << "a missing result keeps the id held";
    CReqUpgradeStart start;
    EXPECT_NE(0, devsdktest::replyTo(start, R"({"result":false,"error":{"code":1}})"));
    EXPECT_EQ(0, devsdktest::replyTo(start, R"({"result":true})"));
}

TEST(UpgraderRequests, BothReadersOfTheUpgradeState)
{
    struct Case {
        const char* info;
        int checkState;
        int state;
        int type;
    };
    const std::string forty(40, 'U');
    const std::string longState = std::string(R"({"State":")") + "Upgrading" + forty + "\"}";
    for (const Case& c : {Case{R"({"State":"Upgrading","Progress":57})", 3, 8, 0},
                          Case{R"({"State":"Downloading"})", 0, 4, 0},
                          Case{R"({"State":"Regular"})", 1, 0, 1},
                          Case{R"({"State":"Emergency"})", 2, 0, 2},
                          Case{R"({"State":"none"})", 0, 0, 0},
                          Case{R"({"State":"Succeeded","type":"Emergency"})", 0, 10, 2},
                          Case{longState.c_str(), 0, 0, 0}}) {
        ReqUpgradeCheck check;
        ASSERT_EQ(0, devsdktest::replyTo(check, std::string(R"({"result":true,"params":{"info":)") + c.info + "}}")) << c.info;
        tagQXDEV_UPGRADE_STATE_INFO state{};
        check.GetUpgradeState(&state);
        EXPECT_EQ(c.checkState, state.emState) << c.info;
        tagNET_OUT_UPGRADE_STATE out{};
        out.dwSize = sizeof out;
        ASSERT_TRUE(deserialize(devsdktest::parsedJson(std::string(R"({"info":)") + c.info + "}"), out));
        EXPECT_EQ(c.state, out.emState) << c.info;
        EXPECT_EQ(c.type, out.emType) << c.info;
    }
    ReqUpgradeCheck check;
    ASSERT_EQ(0, devsdktest::replyTo(check, R"({"result":true,"params":{"info":{"State":"Upgrading","Progress":57,
        "OldVersion":"1.0","NewVersion":"2.0"}}})"));
    EXPECT_NE(0, devsdktest::replyTo(check, R"({"result":false,"params":{"info":{"State":"None"}}})"));
    tagQXDEV_UPGRADE_STATE_INFO state{};
    check.GetUpgradeState(&state);
    EXPECT_EQ(3, state.emState) << "a refused check keeps the earlier state";
    EXPECT_EQ(57u, state.nProgress);
    EXPECT_STREQ("2.0", state.szNewVersion);
    check.GetUpgradeState(nullptr);
}

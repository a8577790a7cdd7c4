// Lens focus and packet captures on the scripted device: the focus texts by
// command, the capture start, stop and listing with a short caller array.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "FocusSnifferBinding.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "status/SnifferRequests.h"

namespace focustest {

const int kFocusWaitMs = 3000;


} // namespace focustest

using devsdktest::jqHolds;
using focustest::kFocusWaitMs;

TEST(FamilyFocusSniffer, FocusTextsByCommand)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("devVideoInput.factory.instance", R"({"result":12})");
    script.answerJson("devVideoInput.adjustFocus", R"({"params":null})");
    script.answerJson("devVideoInput.autoFocus", R"({"result":false})");
    script.start();
    EXPECT_EQ(0, FocusControl(g_Manager, login, 0, 0, 0.25, 2.5, kFocusWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("devVideoInput.adjustFocus"),
                        R"(.object == 12 and .params == {"focus":0.25,"zoom":2.5} and .id % 256 == 20)"));
    EXPECT_EQ(-1, FocusControl(g_Manager, login, 0, 2, 0.25, 2.5, kFocusWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("devVideoInput.autoFocus"), ".params == null"));
    const size_t sent = script.jsonRequests().size();
    EXPECT_EQ(static_cast<int>(0x80000007), FocusControl(g_Manager, login, 0, 3, 0, 0, kFocusWaitMs));
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyFocusSniffer, CapturesStartStopAndAShortList)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"NetworkSnifferManager.start", "NetworkSnifferManager.stop", "NetworkSnifferManager.getSnifferInfo"});
    script.answerJson("NetworkSnifferManager.start", R"({"result":true,"params":{"networkSnifferID":9}})");
    script.answerJson("NetworkSnifferManager.stop", R"({"result":true})");
    script.answerJson("NetworkSnifferManager.getSnifferInfo",
                      R"({"result":true,"params":{"snifferInfos":[{"NetworkSnifferID":1},{"NetworkSnifferID":2},)"
                      R"({"NetworkSnifferID":3}]}})");
    script.start();
    tagQX_IN_START_SNIFFER start{sizeof start, "eth0", nullptr, 0, nullptr};
    tagQX_OUT_START_SNIFFER started{sizeof started};
    EXPECT_EQ(9u, StartSniffer(g_Manager, login, &start, &started, kFocusWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("NetworkSnifferManager.start"), R"(.params.networkCard == "eth0")"));
    tagQX_IN_START_SNIFFER unnamed{sizeof unnamed, "", nullptr, 0, nullptr};
    EXPECT_EQ(0u, StartSniffer(g_Manager, login, &unnamed, &started, kFocusWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(0, StopSniffer(g_Manager, login, 9));
    EXPECT_EQ(static_cast<int>(0x80000004), StopSniffer(g_Manager, login, 0));

    tagQX_SNIFFER_INFO found[3] = {{sizeof(tagQX_SNIFFER_INFO), 0}, {sizeof(tagQX_SNIFFER_INFO), 0},
                                   {sizeof(tagQX_SNIFFER_INFO), 0}};
    tagQX_IN_GET_SNIFFER_INFO query{sizeof query, "eth0"};
    tagQX_OUT_GET_SNIFFER_INFO list{sizeof list, found, 2, 0};
    EXPECT_EQ(static_cast<int>(0x80000016), GetSnifferInfo(g_Manager, login, &query, &list, kFocusWaitMs));
    EXPECT_EQ(3, list.nRetSnifferInfoNum);
    EXPECT_EQ(0u, found[0].nSnifferID);
    list.nMaxSnifferInfoNum = 3;
    EXPECT_EQ(0, GetSnifferInfo(g_Manager, login, &query, &list, kFocusWaitMs));
    EXPECT_EQ(3u, found[2].nSnifferID);
    EXPECT_TRUE(jqHolds(script.lastSent("NetworkSnifferManager.getSnifferInfo"),
                        R"(.params.condition.NetworkCard == "eth0")"));
    EXPECT_TRUE(CLIENT_Logout(login));
}

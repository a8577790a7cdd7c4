// A vehicle device's bus dispatch on the scripted device: each request on a
// bus object made for it, the line check's answer handed back, and only the
// inner plan sent for a work plan.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "BusDispatchBinding.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "peripheral/BusRequests.h"

namespace busdispatchtest {

const int kBusWaitMs = 3000;

} // namespace busdispatchtest

using busdispatchtest::kBusWaitMs;

TEST(FamilyBusDispatch, RequestsOnABusObjectAndTheLineCheckAnswer)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"bus.checkLine", "bus.schedule", "bus.dispatchWorkPlan", "bus.dispatchLineInfo"});
    script.answerJson("bus.factory.instance", R"({"result":64})");
    script.answerJson("bus.destroy", R"({"result":true})");
    script.answerJson("bus.checkLine",
                      R"({"result":true,"params":{"checkResult":{"DeviceID":"bus-7","LineID":"L9","RecvStatus":"Success"}}})");
    for (const char* method : {"bus.schedule", "bus.dispatchWorkPlan", "bus.dispatchLineInfo"})
        script.answerJson(method, R"({"result":true})");
    script.start();
    tagNET_IN_CHECK_BUS_LINE check{sizeof check, "L9", "9", 1, 12, "north", "v2"};
    tagNET_OUT_CHECK_BUS_LINE answer{sizeof answer, "", "", 0};
    ASSERT_EQ(0, CheckBusLine(g_Manager, login, &check, &answer, kBusWaitMs));
    EXPECT_STREQ("bus-7", answer.szDeviceID);
    EXPECT_STREQ("L9", answer.szLineID);
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("bus.checkLine"), R"(.object == 64 and .params.lineInfo.LineID == "L9")"));

    tagNET_IN_BUS_DISPATCH_WORK_PLAN work{};
    work.dwSize = sizeof work;
    work.stuPlan = {sizeof work.stuPlan, "P1", {2026, 1, 2, 3, 4, 5, 6, 0, 0}, "Dan", "A", "B", 2};
    ASSERT_EQ(0, DispatchWorkPlan(g_Manager, login, &work, nullptr, kBusWaitMs));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("bus.dispatchWorkPlan"),
                                    R"(.object == 64 and .params.plan[0].ID == "P1" and .params.plan[0].EndSite == "B")"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("bus.destroy").size() == 2; }));

    const size_t sent = script.jsonRequests().size();
    work.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), DispatchWorkPlan(g_Manager, login, &work, nullptr, kBusWaitMs));
    EXPECT_EQ(static_cast<int>(0x80000007), DispatchWorkPlan(g_Manager, login, nullptr, nullptr, kBusWaitMs));
    EXPECT_EQ(static_cast<int>(0x80000007), CheckBusLine(g_Manager, login, &check, nullptr, kBusWaitMs));
    EXPECT_EQ(static_cast<int>(0x80000004), BusSchedule(g_Manager, 0, nullptr, nullptr, kBusWaitMs));
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

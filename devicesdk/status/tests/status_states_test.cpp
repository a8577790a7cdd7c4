// The device-state types this family answers, through the state query of
// the legacy configuration on the stand-in device: the encoder's overall
// state, the serial device count and the smart home's external devices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatusDevice.h"
#include "config/DevConfig.h"
#include "control/DevControl.h"
#include "manager/ManagerModule.h"
#include "status/CommDeviceRequests.h"
#include "status/SmartHomeRequests.h"

using statustest::Device;

namespace {

CDevConfig& legacy() { return *dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig)); }

afk_device_s* deviceOf(const Device& d) { return reinterpret_cast<afk_device_s*>(d.login); }

} // namespace

TEST(StatusStates, EncodeWholeStateAndSerialCount)
{
    Device d;
    d.script.offer({"encode.getWholeState", "devComm.factory.getCollect"});
    d.script.answerJson("encode.getWholeState", R"({"result":true,"params":{"state":5}})");
    d.script.answerJson("devComm.factory.getCollect", R"({"result":true,"params":{"channels":4}})");
    d.script.start();
    // The serial count is the control module's, as the SDK holds it.
    if (!dynamic_cast<CDevControl*>(g_Manager.Module(ModuleSlot::DevControl)))
        g_Manager.ReplaceModule(ModuleSlot::DevControl, std::make_unique<CDevControl>(&g_Manager));

    int state = -1;
    int returned = 0;
    ASSERT_EQ(0,
              legacy().QueryDevState(deviceOf(d), 73, reinterpret_cast<char*>(&state), sizeof state, &returned, statustest::kWait));
    EXPECT_EQ(5, state);
    EXPECT_EQ(4, returned);

    tagNET_GET_COMM_COUNT count{sizeof count, 0};
    ASSERT_EQ(0,
              legacy().QueryDevState(deviceOf(d), 85, reinterpret_cast<char*>(&count), sizeof count, &returned, statustest::kWait));
    EXPECT_EQ(4, count.nCount);
    EXPECT_EQ(8, returned);
}

TEST(StatusStates, ExternalDevicesFillWhatTheBufferHolds)
{
    Device d;
    d.script.offer({"SmartHomeManager.getDeviceList"});
    d.script.answerJson("SmartHomeManager.factory.instance", R"({"result":6})");
    d.script.answerJson("SmartHomeManager.destroy", R"({"result":true})");
    d.script.answerJson("SmartHomeManager.getDeviceList", R"({"result":true,"params":{"Devices":{
        "Projector":[{"DeviceID":"p1","Name":"P"},{"DeviceID":"p2","Name":"Q"}],"SequencePower":[{"DeviceID":"s1"}]}}})");
    d.script.start();

    std::vector<tagNET_EXTERNAL_DEVICE> devices(2);
    devices[0].dwSize = sizeof devices[0];
    int returned = 0;
    const int length = static_cast<int>(devices.size() * sizeof devices[0]);
    ASSERT_EQ(
        0, legacy().QueryDevState(deviceOf(d), 88, reinterpret_cast<char*>(devices.data()), length, &returned, statustest::kWait));
    EXPECT_EQ(length, returned) << "two of three devices fit";
    EXPECT_STREQ("p2", devices[1].szDeviceID);
    EXPECT_EQ(6u, d.script.sentOf("SmartHomeManager.getDeviceList").back().first["object"].asUInt());

    tagNET_EXTERNAL_DEVICE unsized{};
    EXPECT_EQ(static_cast<int>(0x80000007), legacy().QueryDevState(deviceOf(d), 88, reinterpret_cast<char*>(&unsized),
                                                                   sizeof unsized, &returned, statustest::kWait));
}

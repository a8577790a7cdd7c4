// A master-slave tracker method through the real typed-configuration
// exchange over the scripted device: the object made for the channel, the
// reply copied to the caller, and the replies that fail (refused, too long).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "intelligent/IntelligentDevice.h"
#include "newconfig/DevNewConfig.h"
#include "status/MasterSlaveRequests.h"

namespace {

const char* const kAdd = "masterSlaveTracker.addCalibratePoint";

struct MasterSlave : ::testing::Test {
    MasterSlave() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::DevNewConfig, std::make_unique<CDevNewConfig>(&device.manager));
        scripted.answerJson("masterSlaveTracker.factory.instance", R"({"result": 6})");
    }
    int add(__NET_OUT_MS_ADDCALIBPOINT& out)
    {
        __NET_IN_MS_ADDCALIBPOINT in{};
        in.dwSize = sizeof in;
        in.bSlavePointEn = 1;
        return module.OperateMasterSlaveDevice(reinterpret_cast<long>(device.device), 2, kAdd, &in, &out, 3000);
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CIntelligentDevice module{&device.manager};
};

} // namespace

TEST_F(MasterSlave, ReplyReachesTheCallerInsideTheChannelsObject)
{
    scripted.answerJson(kAdd, R"({"result": true, "params": {"slavePoint": [11, 12]}})");
    scripted.start();
    __NET_OUT_MS_ADDCALIBPOINT out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, add(out));
    EXPECT_EQ(11, out.stuSlavePoint.nx);
    EXPECT_EQ(12, out.stuSlavePoint.ny);
    const auto instances = scripted.sentOf("masterSlaveTracker.factory.instance");
    ASSERT_EQ(1u, instances.size());
    EXPECT_EQ(2, instances[0].first["params"]["channel"].asInt());
    const auto sent = scripted.sentOf(kAdd);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(6u, sent[0].first["object"].asUInt());
    EXPECT_EQ(20u, sent[0].first["id"].asUInt() % 256);
}

TEST_F(MasterSlave, RefusedOrOverlongRepliesAndBadInputsFail)
{
    scripted.answerJson(kAdd, R"({"result": false})");
    scripted.start();
    __NET_OUT_MS_ADDCALIBPOINT out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(-1, add(out));
    // Just past the 32 KB reply buffer.
    scripted.answerJson(kAdd, R"({"result": true, "params": {"slavePoint": [1, 2], "pad": ")" + std::string(32768, 'x') +
                                  R"("}})");
    EXPECT_EQ(-1, add(out));
    EXPECT_EQ(0, out.stuSlavePoint.nx);
    const long login = reinterpret_cast<long>(device.device);
    EXPECT_EQ(static_cast<int>(0x80000007), module.OperateMasterSlaveDevice(login, 2, nullptr, &out, &out, 100));
    EXPECT_EQ(static_cast<int>(0x80000007), module.OperateMasterSlaveDevice(login, 2, kAdd, nullptr, &out, 100));
    EXPECT_EQ(2u, scripted.sentOf("masterSlaveTracker.factory.instance").size()) << "bad inputs send nothing";
}

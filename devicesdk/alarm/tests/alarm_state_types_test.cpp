// The alarm module's answers reached through the configuration module's
// state query: the alarm counts of type 80, asked of the device once and
// then kept on it, and the alarm-host types forwarded with their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <cstdint>

#include "AlarmHostFixture.h"
#include "devicesdk/AlarmSdk.h"
#include "config/DevConfig.h"
#include "rpc/AlarmRecords.h"

using alarmtest::AlarmHost;

namespace {

struct AlarmStates : AlarmHost {
    AlarmStates()
    {
        device.manager.ReplaceModule(ModuleSlot::AlarmDeal, std::make_unique<CAlarmDeal>(&device.manager));
        config = dynamic_cast<CDevConfig*>(device.manager.Module(ModuleSlot::DevConfig));
    }
    int ask(int type, void* buffer, int length, int* returned)
    {
        return config->QueryDevState(dev(), type, static_cast<char*>(buffer), length, returned, 3000);
    }
    CDevConfig* config = nullptr;
};

} // namespace

TEST_F(AlarmStates, AlarmCountsAskedOnceThenKeptOnTheDevice)
{
    scripted.answerJson("alarm.getAllInSlots", R"({"result": true, "params": {"inputs": {"Local": 8, "Remote": 2}}})");
    scripted.answerJson("alarm.getAllOutSlots", R"({"result": true, "params": {"outputs": {"Local": 4, "Remote": 1}}})");
    start({"alarm.getAllInSlots", "alarm.getAllOutSlots"});
    ASSERT_NE(nullptr, config);
    for (int call = 0; call < 2; ++call) {
        tagNET_ALARM_CHANNEL_COUNT counts{sizeof counts, 9, 9, 9, 9};
        int returned = 0;
        ASSERT_EQ(0, ask(80, &counts, sizeof counts, &returned)) << call;
        EXPECT_EQ(20, returned);
        EXPECT_EQ(8, counts.nLocalAlarmIn) << call;
        EXPECT_EQ(4, counts.nLocalAlarmOut) << call;
        EXPECT_EQ(2, counts.nRemoteAlarmIn) << call;
        EXPECT_EQ(1, counts.nRemoteAlarmOut) << call;
    }
    EXPECT_EQ(1u, scripted.sentOf("alarm.getAllInSlots").size()) << "the second answer came from the device object";
    EXPECT_EQ(1u, scripted.sentOf("alarm.getAllOutSlots").size());

    // An older caller record of 12 bytes: the inputs and outputs alone, its size returned.
    int older[4] = {12, 0, 0, 77};
    int returned = 0;
    ASSERT_EQ(0, ask(80, older, sizeof older, &returned));
    EXPECT_EQ(12, returned);
    EXPECT_EQ(8, older[1]);
    EXPECT_EQ(77, older[3]);
    tagNET_ALARM_CHANNEL_COUNT unsized{};
    EXPECT_EQ(static_cast<int>(0x80000007), ask(80, &unsized, sizeof unsized, &returned));
}

TEST_F(AlarmStates, FailedCountQueryAnswersZeroAndKeepsNothing)
{
    start({});
    ASSERT_NE(nullptr, config);
    tagNET_ALARM_CHANNEL_COUNT counts{sizeof counts, 9, 9, 9, 9};
    int returned = 0;
    EXPECT_EQ(0, ask(80, &counts, sizeof counts, &returned));
    EXPECT_EQ(0, counts.nLocalAlarmIn + counts.nLocalAlarmOut + counts.nRemoteAlarmIn + counts.nRemoteAlarmOut);
    AFK_ALARM_CHANNEL kept{};
    dev()->get_info(dev(), 70, &kept);
    EXPECT_EQ(0, kept.nReserved) << "nothing cached";
}

TEST_F(AlarmStates, AlarmHostTypesReachTheAlarmModule)
{
    start({});
    ASSERT_NE(nullptr, config);
    // The module's own checks answer, not the configuration module's stand-in.
    char empty[64] = {};
    int returned = 0;
    for (int type : {339, 340, 341, 342, 343, 0x1560, 0x1562, 0x1563})
        EXPECT_NE(static_cast<int>(0x80000017), ask(type, empty, sizeof empty, &returned)) << type;
    device.manager.ReplaceModule(ModuleSlot::AlarmDeal, std::make_unique<CStubModule>(false));
    EXPECT_EQ(static_cast<int>(0x80000017), ask(339, empty, sizeof empty, &returned)) << "no alarm module: not built";
}

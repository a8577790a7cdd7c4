// Mission subscriptions and the one-shot mission and bus calls of the
// position-device module on the stand-in device: the texts (jq), the
// self-check push reaching the caller, the detach naming object and SID, and
// the refusals that send nothing.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"
#include "control/GPSSubcrible.h"
#include "manager/Manager.h"
#include "peripheral/BusRequests.h"
#include "peripheral/MissionCenterRequests.h"

namespace {

struct Pushes {
    std::mutex lock;
    std::vector<long> handles;
    std::vector<std::string> carNumbers;
    static void onMission(long handle, int type, void* info, int, long user)
    {
        auto* p = reinterpret_cast<Pushes*>(user);
        std::lock_guard<std::mutex> guard(p->lock);
        p->handles.push_back(handle);
        p->carNumbers.push_back(type == 1 && info ? static_cast<__NET_SELFCHECK_INFO*>(info)->szCarNo : "none");
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return handles.size();
    }
};

struct Missions : ::testing::Test {
    void SetUp() override
    {
        login = sdk.Login(fake);
        ASSERT_NE(0, login);
        gps = static_cast<CGPSSubcrible*>(g_Manager.Module(ModuleSlot::GPSSubcrible));
        script.offer({"MissionCenter.attach", "MissionCenter.add", "bus.confirmEvent"});
        script.answerJson("MissionCenter.factory.instance", R"({"result":17})");
        script.answerJson("MissionCenter.attach", R"({"result":true,"params":{"SID":99}})");
        script.answerJson("MissionCenter.add", R"({"result":true})");
        script.answerJson("MissionCenter.destroy", R"({"result":true})");
        script.answerJson("bus.factory.instance", R"({"result":23})");
        script.answerJson("bus.confirmEvent", R"({"result":true})");
        script.answerJson("bus.destroy", R"({"result":true})");
        script.start();
    }
    std::vector<std::string> methods() { return script.methods(); }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    LLONG login = 0;
    CGPSSubcrible* gps = nullptr;
    Pushes pushes;
};

} // namespace

TEST_F(Missions, AttachDeliversPushesAndDetachNamesObjectAndSid)
{
    __NET_IN_ATTACH_MISSION_PARAM in{sizeof in, 1, &Pushes::onMission, reinterpret_cast<long>(&pushes)};
    NET_OUT_ATTACH_MISSION_PARAM out{sizeof out, 0};
    ASSERT_EQ(0, gps->AttachMission(static_cast<long>(login), &in, &out, 5000));
    ASSERT_NE(0, out.lAttachHandle);
    EXPECT_EQ(1u, gps->MissionCount());
    const auto attach = script.sentOf("MissionCenter.attach");
    ASSERT_EQ(1u, attach.size());
    const unsigned int proc = attach[0].first["params"]["proc"].asUInt();
    EXPECT_TRUE(devsdktest::jqRequestIs(script.lastSent("MissionCenter.attach"),
                                        R"({"method":"MissionCenter.attach","params":{"mission":"SelfCheck","proc":)" +
                                            std::to_string(proc) + R"(},"object":17})"))
        << script.lastSent("MissionCenter.attach");

    ASSERT_TRUE(script.push("MissionCenter.attach",
                            R"({"method":"client.notifyMission","params":{"info":{"CarNo":"A12345","AlarmIn":2}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return pushes.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(pushes.lock);
        EXPECT_EQ(out.lAttachHandle, pushes.handles[0]);
        EXPECT_EQ("A12345", pushes.carNumbers[0]);
    }

    EXPECT_EQ(0x80000004u, static_cast<unsigned int>(gps->DetachMission(out.lAttachHandle + 1)));
    EXPECT_EQ(1u, gps->MissionCount());
    ASSERT_EQ(0, gps->DetachMission(out.lAttachHandle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.lastSent("MissionCenter.detach").empty(); }));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("MissionCenter.detach"),
                                    ".object == 17 and .params.SID == 99 and .params.proc == " + std::to_string(proc)))
        << script.lastSent("MissionCenter.detach");
    EXPECT_EQ(0u, gps->MissionCount());
    for (const std::string& method : methods()) EXPECT_NE("MissionCenter.destroy", method);
}

TEST_F(Missions, RefusalsAndATypeWithoutRequest)
{
    NET_OUT_ATTACH_MISSION_PARAM out{sizeof out, 0};
    __NET_IN_ATTACH_MISSION_PARAM other{sizeof other, 2, &Pushes::onMission, 0};
    EXPECT_EQ(-1, gps->AttachMission(static_cast<long>(login), &other, &out, 5000));
    EXPECT_EQ(1u, script.sentOf("MissionCenter.factory.instance").size());
    EXPECT_TRUE(script.sentOf("MissionCenter.attach").empty());
    EXPECT_EQ(0u, gps->MissionCount());
    EXPECT_EQ(0, out.lAttachHandle);

    __NET_IN_ATTACH_MISSION_PARAM unsized{0, 1, nullptr, 0};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->AttachMission(static_cast<long>(login), &unsized, &out, 100)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->AttachMission(0, &other, &out, 100)));

    tagNET_IN_ADD_MISSION add{};
    add.dwSize = sizeof add;
    add.nChannelNum = 17;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->AddMission(static_cast<long>(login), &add, nullptr, 100)));
    EXPECT_EQ(0x80000004u, static_cast<unsigned int>(gps->AddMission(0, &add, nullptr, 100)));
    tagNET_IN_BUS_CONFIRM_EVENT confirm{};
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(gps->BusConfirmEvent(static_cast<long>(login), &confirm, nullptr, 100)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->BusConfirmEvent(static_cast<long>(login), nullptr, nullptr, 100)));
    EXPECT_TRUE(script.sentOf("MissionCenter.add").empty());
    EXPECT_TRUE(script.sentOf("bus.confirmEvent").empty());
}

TEST_F(Missions, AddAndBusConfirmationDestroyTheirObjects)
{
    tagNET_IN_ADD_MISSION add{};
    add.dwSize = sizeof add;
    strcpy(add.szTitle, "Check");
    add.nChannelNum = 2;
    add.nChannels[0] = 3;
    add.nChannels[1] = 4;
    ASSERT_EQ(0, gps->AddMission(static_cast<long>(login), &add, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("MissionCenter.add"),
                                    R"(.object == 17 and .params.mission.Title == "Check" and .params.mission.Channel == [3,4])"))
        << script.lastSent("MissionCenter.add");
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.lastSent("MissionCenter.destroy").empty(); }));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("MissionCenter.destroy"), ".object == 17"));

    tagNET_IN_BUS_CONFIRM_EVENT confirm{};
    confirm.dwSize = sizeof confirm;
    confirm.nEventNum = 1;
    confirm.stuEvents[0].dwSize = sizeof confirm.stuEvents[0];
    confirm.stuEvents[0].emEventType = 1;
    ASSERT_EQ(0, gps->BusConfirmEvent(static_cast<long>(login), &confirm, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("bus.confirmEvent"), ".object == 23"))
        << script.lastSent("bus.confirmEvent");
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.lastSent("bus.destroy").empty(); }));
}

TEST_F(Missions, AnUnansweredAttachTimesOutAndKeepsNothing)
{
    script.silence("MissionCenter.attach");
    __NET_IN_ATTACH_MISSION_PARAM in{sizeof in, 1, &Pushes::onMission, reinterpret_cast<long>(&pushes)};
    NET_OUT_ATTACH_MISSION_PARAM out{sizeof out, 0};
    EXPECT_EQ(0x80000002u, static_cast<unsigned int>(gps->AttachMission(static_cast<long>(login), &in, &out, 200)));
    EXPECT_EQ(0x80000002u, g_Manager.GetLastError());
    EXPECT_EQ(0u, gps->MissionCount());
    EXPECT_EQ(0, out.lAttachHandle);
}

// Pushes right behind the attach's answer go on through the kept channel
// while the call reads the answer's outcome: the call's own record is written
// by the answer alone (the thread sanitizer sees a push written into it).
TEST_F(Missions, PushesBehindTheAttachsAnswerLeaveItsOutcomeAlone)
{
    const int kBehind = 8;
    devsdktest::PushesBehindAnswers behind(
        script, "MissionCenter.attach", R"({"result":true,"params":{"SID":99}})",
        R"({"method":"client.notifyMission","params":{"info":{"CarNo":"B1","AlarmIn":1}}})", kBehind);
    for (int round = 0; round < 10; ++round) {
        __NET_IN_ATTACH_MISSION_PARAM in{sizeof in, 1, &Pushes::onMission, reinterpret_cast<long>(&pushes)};
        NET_OUT_ATTACH_MISSION_PARAM out{sizeof out, 0};
        ASSERT_EQ(0, gps->AttachMission(static_cast<long>(login), &in, &out, 5000)) << "round " << round;
        EXPECT_TRUE(devsdktest::waitFor([&] { return pushes.count() >= size_t(kBehind) * size_t(round + 1); }))
            << "round " << round;
        EXPECT_EQ(0, gps->DetachMission(out.lAttachHandle));
    }
}

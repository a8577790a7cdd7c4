// A newer device sends a synopsis's objects and task states over links of
// their channels' own (kinds 32 and 33), each bound to the login by its
// connection id: the attaches are answered there, the pushes come only
// there and reach the callbacks, and the detaches end them.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SubLinkSessions.h"
#include "intelligent/VideoSynopsis.h"

namespace {

struct SubLinkPushes {
    std::mutex mutex;
    std::condition_variable changed;
    int objects = 0, states = 0;
    uint32_t objectTask = 0, stateTask = 0;
    int objectId = 0;
    std::string snapshot;
    bool waitUntil(const std::function<bool()>& done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), done);
    }
};
SubLinkPushes* g_subLinkPushes = nullptr;

int onSubLinkObject(long, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* data, char* binary, uint32_t length, long long, void*)
{
    std::lock_guard<std::mutex> lock(g_subLinkPushes->mutex);
    ++g_subLinkPushes->objects;
    g_subLinkPushes->objectTask = data->nTaskID;
    g_subLinkPushes->objectId = data->stuObjectInfo.nObjectID;
    g_subLinkPushes->snapshot.assign(binary, length);
    g_subLinkPushes->changed.notify_all();
    return 0;
}

int onSubLinkState(long, tagNET_VIDEOSYNOPSIS_STATE_INFO* states, int count, long long, void*)
{
    std::lock_guard<std::mutex> lock(g_subLinkPushes->mutex);
    ++g_subLinkPushes->states;
    if (count > 0) g_subLinkPushes->stateTask = states[0].nTaskID;
    g_subLinkPushes->changed.notify_all();
    return 0;
}

} // namespace

TEST(SynopsisOverSubLinks, ObjectAndStateChannelsEachOnALinkOfTheirOwn)
{
    mgrtest::LoggedIn device;
    ASSERT_NE(nullptr, device.device);
    int protocol = 0;
    device.device->get_info(device.device, 1, &protocol);
    ASSERT_GE(protocol, 6);
    device.manager.ReplaceModule(ModuleSlot::DevConfigEx,
                                 std::make_unique<inteltest::SubLinkSessions>(device.fake.port()));
    devsdktest::ScriptedDevice scripted(device.fake);
    scripted.acceptSubLinks();
    for (const char* method : {"videoSynopsisServer.attachObject", "videoSynopsisServer.attachState",
                               "videoSynopsisServer.detachObject", "videoSynopsisServer.detachState"})
        scripted.answerJson(method, R"({"result": true})");
    scripted.start();
    SubLinkPushes seen;
    g_subLinkPushes = &seen;
    CVideoSynopsis module{&device.manager};
    const long login = reinterpret_cast<long>(device.device);

    uint32_t ids[] = {3};
    tagNET_IN_REALLOAD_OBJECTDATA objectsIn{sizeof objectsIn, 1, ids, 1, 5000, &onSubLinkObject, 0};
    tagNET_OUT_REALLOAD_OBJECTDATA objectsOut{};
    objectsOut.dwSize = sizeof objectsOut;
    const long objects = module.RealLoadObjectData(login, &objectsIn, &objectsOut);
    // Answered only because the attach named the acknowledged link's id.
    ASSERT_NE(0, objects) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(1u, scripted.subLinkCount());
    tagNET_IN_REALLAOD_SYNOPSISSTATE statesIn{sizeof statesIn, 1, ids, 5000, &onSubLinkState, 0};
    tagNET_OUT_REALLOAD_SYNOPSISSTATE statesOut{};
    statesOut.dwSize = sizeof statesOut;
    const long states = module.RealLoadSynopsisState(login, &statesIn, &statesOut);
    ASSERT_NE(0, states) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(2u, scripted.subLinkCount()) << "the state channel has a link of its own";
    const auto acks = scripted.textRequests();
    ASSERT_GE(acks.size(), 2u);
    EXPECT_NE(std::string::npos, acks[acks.size() - 2].find("ConnectionID:9\r\n")) << acks[acks.size() - 2];
    EXPECT_NE(std::string::npos, acks.back().find("ConnectionID:10\r\n")) << acks.back();
    EXPECT_EQ(32u, scripted.sentOf("videoSynopsisServer.attachObject")[0].first["id"].asUInt() % 256);
    EXPECT_EQ(33u, scripted.sentOf("videoSynopsisServer.attachState")[0].first["id"].asUInt() % 256);

    // Each push travels on its channel's link only and reaches its callback.
    ASSERT_TRUE(scripted.push("videoSynopsisServer.attachObject",
                              R"({"method": "client.notifyObject", "params": {"taskID": 3, "object": {"ObjectID": 12}}})",
                              "SNAPSHOT"));
    ASSERT_TRUE(scripted.push("videoSynopsisServer.attachState",
                              R"({"method": "client.notifyState", "params": {"synopsisSource": [{"taskID": 3}]}})"));
    ASSERT_TRUE(seen.waitUntil([&] { return seen.objects == 1 && seen.states == 1; }));
    EXPECT_EQ(3u, seen.objectTask);
    EXPECT_EQ(12, seen.objectId);
    EXPECT_EQ("SNAPSHOT", seen.snapshot);
    EXPECT_EQ(3u, seen.stateTask);

    tagNET_IN_STOPLOAD_OBJECTDATA stopObjects{sizeof stopObjects, 1, ids};
    EXPECT_EQ(0, module.StopLoadObjectData(objects, &stopObjects));
    tagNET_IN_STOPLOAD_SYNOPSISSTATE stopStates{sizeof stopStates, 1, ids};
    EXPECT_EQ(0, module.StopLoadSynopsisState(states, &stopStates));
    EXPECT_TRUE(devsdktest::waitFor([&] {
        return scripted.sentOf("videoSynopsisServer.detachObject").size() == 1 &&
               scripted.sentOf("videoSynopsisServer.detachState").size() == 1;
    }));
    EXPECT_EQ(0u, module.ObjectDataCount());
    EXPECT_EQ(0u, module.StateCount());
    module.Uninit();
    g_subLinkPushes = nullptr;
}

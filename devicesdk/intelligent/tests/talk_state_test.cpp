// The talk-state subscription over the scripted device: the VideoTalkPeer
// object and attach it makes, the state pushes reaching the callback, the
// refusals, and the ends a detach, a logout or a shut-down bring.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "devicesdk/SdkCodes.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqVideoTalkPeer.h"
#include "rpc/MatrixFunMdl.h"

namespace {

struct TalkStates {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<tagNET_TALK_STATE> seen;
    std::vector<long> handles;
    std::vector<int> sizes;
    std::vector<long long> users;
    CIntelligentDevice* detachInside = nullptr;
    int detachedInside = -1;

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return seen.size() >= count; });
    }
};
TalkStates* g_talkStates = nullptr;

void onTalkState(long handle, tagNET_TALK_STATE* state, int size, long long user)
{
    int detached = -1;
    if (g_talkStates->detachInside) detached = g_talkStates->detachInside->DetachTalkState(handle);
    std::lock_guard<std::mutex> lock(g_talkStates->mutex);
    g_talkStates->seen.push_back(*state);
    g_talkStates->handles.push_back(handle);
    g_talkStates->sizes.push_back(size);
    g_talkStates->users.push_back(user);
    if (g_talkStates->detachInside) g_talkStates->detachedInside = detached;
    g_talkStates->changed.notify_all();
}

const char* const kMethods[] = {"VideoTalkPeer.factory.instance", "VideoTalkPeer.attachState",
                                "VideoTalkPeer.detachState", "VideoTalkPeer.destroy"};

struct TalkState : ::testing::Test {
    TalkState() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        g_talkStates = &states;
        scripted.answerJson("VideoTalkPeer.factory.instance", R"({"result": 21})");
        scripted.answerJson("VideoTalkPeer.attachState", R"({"result": true, "params": {"CallID": "call-7"}})");
        scripted.answerJson("VideoTalkPeer.detachState", R"({"result": true})");
        scripted.answerJson("VideoTalkPeer.destroy", R"({"result": true})");
        scripted.offer(std::vector<std::string>(std::begin(kMethods), std::end(kMethods)));
    }
    ~TalkState() override
    {
        module.Uninit();
        g_talkStates = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    long attach(fAttachTalkStateCallBack callback = &onTalkState, int wait = 5000)
    {
        tagNET_IN_ATTACH_TALK_STATE in{sizeof in, 3, callback, 99};
        out = tagNET_OUT_ATTACH_TALK_STATE{sizeof out, {}};
        return module.AttachTalkState(login(), &in, &out, wait);
    }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }
    bool push(const std::string& json) { return scripted.push("VideoTalkPeer.attachState", json); }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    TalkStates states;
    CIntelligentDevice module{&device.manager};
    tagNET_OUT_ATTACH_TALK_STATE out{};
};

std::string statePush(const std::string& method, const std::string& state)
{
    return R"({"method": ")" + method + R"(", "params": {"state": )" + state + "}}";
}

} // namespace

TEST_F(TalkState, StatePushesReachTheCallbackUntilTheDetach)
{
    scripted.start();
    const long handle = attach();
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_STREQ("call-7", out.szCallID);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("VideoTalkPeer.factory.instance"),
                                        R"({"method":"VideoTalkPeer.factory.instance","params":{"Channel":3}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("VideoTalkPeer.attachState"),
                                        R"({"method":"VideoTalkPeer.attachState","object":21,"params":null})"));

    const std::string talkback = R"("Talkback": {"Audio": {"AudioPort": 5000}, "Video": {"VideoPort": 5002},)"
                                 R"( "MediaAddr": "10.0.0.9"})";
    ASSERT_TRUE(push(statePush("client.notifyTalkState", R"({"CallID": "call-7", "State": "Ringing", )" + talkback +
                                                             R"(, "Numbers": ["101", "102"]})")));
    // A push of another method is dropped; the next one still arrives.
    ASSERT_TRUE(push(statePush("client.notifyTalkStates", R"({"State": "Hangup"})")));
    ASSERT_TRUE(push(statePush("client.notifyTalkState", R"({"State": "Answer", )" + talkback + "}")));
    // Pushes keep their order on the channel: the dropped one came between.
    ASSERT_TRUE(states.waitFor(2));
    std::lock_guard<std::mutex> lock(states.mutex);
    ASSERT_EQ(2u, states.seen.size());
    const tagNET_TALK_STATE& ringing = states.seen[0];
    EXPECT_EQ(2, ringing.emTalkState);
    EXPECT_STREQ("call-7", ringing.szCallID);
    EXPECT_EQ(0, ringing.nAudioPort) << "only an answered call carries its media ports";
    EXPECT_STREQ("", ringing.szMediaAddr);
    ASSERT_EQ(2, ringing.nNumberCount);
    EXPECT_STREQ("102", ringing.szNumbers[1]);
    const tagNET_TALK_STATE& answer = states.seen[1];
    EXPECT_EQ(3, answer.emTalkState);
    EXPECT_EQ(5000, answer.nAudioPort);
    EXPECT_EQ(5002, answer.nVideoPort);
    EXPECT_STREQ("10.0.0.9", answer.szMediaAddr);
    EXPECT_EQ(handle, states.handles[0]);
    EXPECT_EQ(4196, states.sizes[0]);
    EXPECT_EQ(99, states.users[1]);
}

TEST_F(TalkState, DetachSendsDetachAndDestroyAndASecondDetachIsRefused)
{
    scripted.start();
    const long handle = attach();
    ASSERT_NE(0, handle);
    EXPECT_EQ(0, module.DetachTalkState(handle));
    ASSERT_EQ(1u, sentCount("VideoTalkPeer.detachState", 1));
    const auto detach = scripted.sentOf("VideoTalkPeer.detachState")[0].first;
    EXPECT_EQ(21u, detach["object"].asUInt());
    EXPECT_EQ(detach["session"].asUInt(), detach["params"]["proc"].asUInt());
    EXPECT_EQ(1u, sentCount("VideoTalkPeer.destroy", 1));
    EXPECT_EQ(21u, scripted.sentOf("VideoTalkPeer.destroy")[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachTalkState(handle));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachTalkState(0));
    EXPECT_EQ(0u, module.TalkStateCount());
    // A push after the detach finds no subscriber.
    scripted.push("VideoTalkPeer.attachState", statePush("client.notifyTalkState", R"({"State": "Hangup"})"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(states.mutex);
    EXPECT_TRUE(states.seen.empty());
}

TEST_F(TalkState, RefusedAttachesLeaveNothing)
{
    struct Case {
        const char* why;
        const char* instance;
        const char* attach;
        unsigned int error;
        bool destroyed;
    } cases[] = {
        {"no object made", R"({"result": 0})", R"({"result": true})", 0x80000181, false},
        {"the device refuses the attach", R"({"result": 21})", R"({"result": false})", 0x80000015, true},
        {"an attach reply without result", R"({"result": 21})", R"({"params": {}})", 0x80000015, true},
    };
    scripted.start();
    size_t destroys = 0;
    for (const Case& c : cases) {
        scripted.answerJson("VideoTalkPeer.factory.instance", c.instance);
        scripted.answerJson("VideoTalkPeer.attachState", c.attach);
        EXPECT_EQ(0, attach()) << c.why;
        EXPECT_EQ(c.error, device.manager.GetLastError()) << c.why;
        if (c.destroyed) ++destroys;
        EXPECT_EQ(destroys, sentCount("VideoTalkPeer.destroy", destroys)) << c.why;
    }
    tagNET_IN_ATTACH_TALK_STATE in{sizeof in, 3, &onTalkState, 0};
    tagNET_IN_ATTACH_TALK_STATE noCallback{sizeof in, 3, nullptr, 0};
    tagNET_IN_ATTACH_TALK_STATE unsized{0, 3, &onTalkState, 0};
    tagNET_OUT_ATTACH_TALK_STATE output{sizeof output, {}};
    EXPECT_EQ(0, module.AttachTalkState(login(), nullptr, &output, 100));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, module.AttachTalkState(login(), &in, nullptr, 100));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, module.AttachTalkState(login(), &unsized, &output, 100));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, module.AttachTalkState(login(), &noCallback, &output, 100));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0u, module.TalkStateCount());
}

TEST_F(TalkState, UnlistedMethodAndSilentDevice)
{
    scripted.silence("VideoTalkPeer.attachState");
    scripted.start();
    EXPECT_EQ(0, attach(&onTalkState, 300));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    EXPECT_EQ(1u, sentCount("VideoTalkPeer.destroy", 1)) << "the object made for it goes again";
    EXPECT_EQ(0u, module.TalkStateCount());
}

TEST(TalkStateNotListed, NothingIsSent)
{
    mgrtest::LoggedIn device;
    device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
    devsdktest::ScriptedDevice scripted(device.fake);
    scripted.offer({"VideoTalkPeer.factory.instance"});
    scripted.start();
    CIntelligentDevice module(&device.manager);
    tagNET_IN_ATTACH_TALK_STATE in{sizeof in, 3, &onTalkState, 0};
    tagNET_OUT_ATTACH_TALK_STATE out{sizeof out, {}};
    EXPECT_EQ(0, module.AttachTalkState(reinterpret_cast<long>(device.device), &in, &out, 300));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    EXPECT_TRUE(scripted.sentOf("VideoTalkPeer.factory.instance").empty());
}

TEST_F(TalkState, DetachInsideTheCallbackAndShutDownWhilePushing)
{
    scripted.start();
    const long inside = attach();
    ASSERT_NE(0, inside);
    states.detachInside = &module;
    ASSERT_TRUE(push(statePush("client.notifyTalkState", R"({"State": "Cancel"})")));
    ASSERT_TRUE(states.waitFor(1));
    {
        std::lock_guard<std::mutex> lock(states.mutex);
        EXPECT_EQ(0, states.detachedInside);
    }
    states.detachInside = nullptr;
    EXPECT_EQ(0u, module.TalkStateCount());

    // Pushes racing the shut-down: every record goes, none is delivered after.
    const long racing = attach();
    ASSERT_NE(0, racing);
    std::thread pusher([&] {
        for (int i = 0; i < 50; ++i) push(statePush("client.notifyTalkState", R"({"State": "Busying"})"));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    module.Uninit();
    pusher.join();
    EXPECT_EQ(0u, module.TalkStateCount());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachTalkState(racing));
}

TEST_F(TalkState, LogoutReleasesOnlyThatDevicesRecords)
{
    scripted.start();
    ASSERT_NE(0, attach());
    auto* other = reinterpret_cast<afk_device_s*>(&states);
    module.CloseChannelOfDevice(other);
    EXPECT_EQ(1u, module.TalkStateCount());
    module.CloseChannelOfDevice(device.device);
    EXPECT_EQ(0u, module.TalkStateCount());
}

TEST(TalkStateRequests, PushParsing)
{
    struct Case {
        const char* why;
        std::string text;
        bool parsed;
        int state;
    } cases[] = {
        {"each state name", statePush("client.notifyTalkState", R"({"State": "Refuse"})"), true, 4},
        {"an unknown state", statePush("client.notifyTalkState", R"({"State": "ringing"})"), true, 0},
        {"no state member", R"({"method": "client.notifyTalkState", "params": {}})", false, 0},
        {"another method", statePush("client.notifyTalkStat", R"({"State": "Answer"})"), false, 0},
        {"not JSON", "{\"method\": ", false, 0},
    };
    for (const Case& c : cases) {
        CReqVideoTalkPeerStateNotify notify;
        EXPECT_EQ(c.parsed, notify.Deserialize(c.text.c_str(), static_cast<int>(c.text.size())) == 0) << c.why;
        if (c.parsed) {
            EXPECT_EQ(c.state, notify.GetState().emTalkState) << c.why;
        }
    }
    std::string numbers = "[";
    for (int i = 0; i < 200; ++i) numbers += (i ? ",\"" : "\"") + std::to_string(i) + std::string(40, 'x') + "\"";
    numbers += "]";
    const std::string many = statePush("client.notifyTalkState", R"({"State": "Inviting", "Numbers": )" + numbers + "}");
    CReqVideoTalkPeerStateNotify notify;
    ASSERT_EQ(0, notify.Deserialize(many.c_str(), static_cast<int>(many.size())));
    EXPECT_EQ(128, notify.GetState().nNumberCount);
    EXPECT_EQ(31u, strlen(notify.GetState().szNumbers[127])) << "each number cut to its field";
    EXPECT_EQ(0, strncmp("127x", notify.GetState().szNumbers[127], 4));
}

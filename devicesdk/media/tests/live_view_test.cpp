// Live view against the stand-in device: the device's start statuses,
// breaks of a running view, stops racing running callbacks, and a logout
// during an asynchronous start.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "MediaTestSupport.h"
#include "LiveViewSupport.h"
#include "SenderRunsLast.h"
#include "manager/SpecialChannels.h"
#include "qxdvr/dvrinterface.h"

using devsdktest::FakeDevice;
using devsdktest::mediaPacket;
using devsdktest::waitFor;

using mediatest::Collected;
using mediatest::onData;
using mediatest::onDisconnect;
using mediatest::startView;
using mediatest::g_startError;

TEST(LiveView, NetForbiddenFailsTheStartAndLaterBreaksARunningView)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    {
        FakeDevice media;
        Collected c;
        EXPECT_EQ(0, startView(d, media, c, mediaPacket(0, "", 12)));
        EXPECT_EQ(0x80000188u, g_startError);
        EXPECT_EQ(0u, d.realPlay().LiveViewCount());
        // Nothing left: the start request is taken back and the session torn down.
        EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("state:0"));
        EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("DeleteObject"));
        // The sub-link is closed (a keep-alive may come on it before).
        EXPECT_TRUE(media.closedBySdk());
    }
    FakeDevice media;
    Collected c;
    const long handle = startView(d, media, c, mediaPacket(0, "first"));
    ASSERT_NE(0, handle);
    media.sendBytes(mediaPacket(0, "", 12));
    ASSERT_TRUE(waitFor([&] { return c.disconnects == 1; }));
    EXPECT_EQ(1, c.lastEvent);
    media.sendBytes(mediaPacket(0, "", 11));
    ASSERT_TRUE(waitFor([&] { return c.disconnects == 2; }));
    EXPECT_EQ(0, c.lastEvent);
    // Status 20 counts as an answer but is never data; the view keeps running.
    media.sendBytes(mediaPacket(0, "hidden", 20) + mediaPacket(0, "shown"));
    ASSERT_TRUE(waitFor([&] { return c.calls == 2; }));
    {
        std::lock_guard<std::mutex> guard(c.lock);
        EXPECT_EQ("firstshown", c.bytes);
    }
    EXPECT_EQ(1u, d.realPlay().LiveViewCount());
    EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
}

TEST(LiveView, DataAnsweringTheStartBeforeItReturnedReachesTheCallback)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    auto started = std::async(std::launch::async, [&] {
        devsdktest::SenderRunsLast order;
        EXPECT_TRUE(order.ready());
        return d.realPlay().StartRealPlay(d.login(), 0, nullptr, 0, &onData, &onDisconnect, reinterpret_cast<long>(&c),
                                          10000);
    });
    EXPECT_NE(std::string::npos, devsdktest::serveLiveStart(d.fake, media, 5).find("Monitor.General"));
    media.sendBytes(mediaPacket(0, "first"));
    const long handle = started.get();
    ASSERT_NE(0, handle);
    // The start returns once its answer was handled: the data came first.
    EXPECT_EQ(1, c.calls.load());
    {
        std::lock_guard<std::mutex> guard(c.lock);
        EXPECT_EQ("first", c.bytes);
    }
    EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
}

TEST(LiveView, StartStatusesAsLastErrors)
{
    struct Row {
        unsigned char status;
        unsigned int error;
    };
    const Row rows[] = {{1, 0x8000017b}, {2, 0x8000004f}, {3, 0x80000050}, {4, 0x8000017f}, {11, 0x80000187}};
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.status));
        FakeDevice media;
        Collected c;
        EXPECT_EQ(0, startView(d, media, c, mediaPacket(0, "", row.status)));
        EXPECT_EQ(row.error, g_startError);
        devsdktest::nextTextRequest(d.fake);
        devsdktest::nextTextRequest(d.fake);
    }
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

namespace {

CRealPlay* g_module = nullptr;
std::atomic<int> g_refusedInside{0};
std::atomic<int> g_callsInside{0};

// Calls back into the module from the packet function, as a caller's
// callback may: with the stop running this must fail, not deadlock.
void onDataCallingBack(long handle, unsigned int, unsigned char*, unsigned int, int, long)
{
    ++g_callsInside;
    if (g_module->SetRealDataCallBack(handle, nullptr, 0) == static_cast<int>(0x80000004)) ++g_refusedInside;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

TEST(LiveView, StopWhileCallbacksRunAndCallBackIntoTheModule)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    g_module = &d.realPlay();
    for (int round = 0; round < 3; ++round) {
        FakeDevice media;
        g_callsInside = 0;
        auto started = std::async(std::launch::async, [&] {
            return d.realPlay().StartRealPlay(d.login(), 0, nullptr, 0, &onDataCallingBack, nullptr, 0, 10000);
        });
        devsdktest::serveLiveStart(d.fake, media, 5 + round);
        media.sendBytes(mediaPacket(0, "first"));
        const long handle = started.get();
        ASSERT_NE(0, handle);
        std::atomic<bool> streaming{true};
        std::thread feeder([&] {
            while (streaming) media.sendBytes(mediaPacket(0, std::string(1000, 'x')));
        });
        ASSERT_TRUE(waitFor([&] { return g_callsInside > 5; }));
        EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
        streaming = false;
        feeder.join();
        devsdktest::nextTextRequest(d.fake);
        devsdktest::nextTextRequest(d.fake);
    }
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

namespace {

std::atomic<int> g_resultCalls{0};
void onResult(long, long, int, void*, long)
{
    ++g_resultCalls;
}

} // namespace

TEST(LiveView, LogoutDuringAnAsynchronousStartNeverCallsTheCaller)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    g_resultCalls = 0;
    ASSERT_EQ(1, d.realPlay().StartAsynRealPlay(d.login(), 0, nullptr, &onResult, 2, &onData, &onDisconnect,
                                                reinterpret_cast<long>(&c), 5000));
    // The start is running (its start request came) when the logout begins.
    ASSERT_NE(std::string::npos, devsdktest::serveLiveStart(d.fake, media, 8).find("Monitor.General"));
    auto logout = std::async(std::launch::async, [&] { return d.manager.Logout_Dev(d.login()); });
    EXPECT_EQ(std::future_status::ready, logout.wait_for(std::chrono::seconds(30)));
    logout.get();
    EXPECT_EQ(0, g_resultCalls);
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

TEST(LiveView, RefusedArgumentsAndUnknownHandles)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    EXPECT_EQ(0, rp.StartRealPlay(0x1234, 0, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartRealPlay(d.login(), 99, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartMultiPlay(d.login(), 0, nullptr, 5, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartAsynRealPlay(d.login(), 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    const int unknown = static_cast<int>(0x80000004);
    EXPECT_EQ(unknown, rp.StopRealPlay(42));
    EXPECT_EQ(unknown, rp.StartSaveRealData(42, "/tmp/x"));
    EXPECT_EQ(static_cast<int>(0x80000007), rp.StartSaveRealData(42, nullptr));
    EXPECT_EQ(unknown, rp.SetRealDataCallBackEx(42, nullptr, 0, 1));
    EXPECT_EQ(static_cast<int>(0x80000007), rp.AdjustFluency(42, 7));
    int rate = 0;
    EXPECT_EQ(unknown, rp.GetFrameRealPlay(42, nullptr, &rate));
    EXPECT_EQ(-1, rate);
    EXPECT_EQ(static_cast<int>(0x8000001c), rp.Decoder_CloseSound());
}

// A channel above the device's own that the manager learns as a special
// channel (here the extra channel the ability record's picture-in-picture
// word announces) passes the channel check: the start asks the manager first.
TEST(LiveView, SpecialChannelsAreLearnedBeforeTheChannelCheck)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    std::vector<char> ability(2048);
    d.device->get_info(d.device, 59, ability.data());
    const uint32_t extraChannelOnly = 0x01;
    memcpy(ability.data() + 184, &extraChannelOnly, sizeof extraChannelOnly);
    d.device->set_info(d.device, 59, ability.data());
    SpecialChannelSources sources;
    sources.logicCameras = [](afk_device_s*, std::list<QXCameraInfo>&, int) { return -1; };
    d.manager.SetSpecialChannelSources(sources);
    const int extra = d.device->channelcount(d.device) + 31;

    FakeDevice media;
    Collected c;
    const long handle = startView(d, media, c, mediaPacket(0, "first"), nullptr, extra);
    ASSERT_NE(0, handle) << std::hex << g_startError;
    EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
}

// Tour and window-source subscriptions through the module: attach answered,
// pushes delivered, detaches once; failed attaches destroy their object; and
// callbacks that detach while other threads detach or pushes keep coming.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "MatrixFixture.h"
#include "display/MonitorWallTour.h"
#include "display/SplitSubscriptions.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

namespace {

const int kInvalidHandle = static_cast<int>(0x80000004);

// Every callback of a test lands here.
struct SourceSeen {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    tagNET_WINDOW_SOURCE_ITEM item{};
    int count = -1;
    int status = -1;
    CMatrixFunMdl* matrix = nullptr;
    long other = 0;              // a handle the callback detaches
    std::atomic<bool> go{false}; // the main thread is about to detach
    int otherDetached = -1;

    template <class Condition>
    bool waitFor(Condition condition)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), condition);
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls = 0;
        count = status = otherDetached = -1;
        item = {};
        other = 0;
        go = false;
    }
};
SourceSeen g_sourceSeen;

void onSource(long, long, tagNET_WINDOW_SOURCE_INFO* info, void*, long)
{
    std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
    ++g_sourceSeen.calls;
    g_sourceSeen.count = info->nSourceCount;
    if (info->nSourceCount > 0) g_sourceSeen.item = info->pstuSources[0];
    g_sourceSeen.changed.notify_all();
}

void onTour(long, long, tagNET_SPLIT_TOUR_STATUS_INFO* info, void*, long)
{
    std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
    ++g_sourceSeen.calls;
    g_sourceSeen.status = info->emStatus;
    g_sourceSeen.changed.notify_all();
}

void onWallTour(long, long, tagNET_WM_TOUR_STATUS_INFO* info, void*, long)
{
    std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
    ++g_sourceSeen.calls;
    g_sourceSeen.status = info->emStatus;
    g_sourceSeen.changed.notify_all();
}

// Waits for the main thread to start detaching this very subscription, then
// detaches another one of the same list.
void detachingAnother(long, long, tagNET_SPLIT_TOUR_STATUS_INFO*, void*, long)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!g_sourceSeen.go && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    const int result = g_sourceSeen.matrix->SplitDetachTour(g_sourceSeen.other);
    std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
    ++g_sourceSeen.calls;
    g_sourceSeen.otherDetached = result;
    g_sourceSeen.changed.notify_all();
}

void answerSplit(Device& d)
{
    d.script.offer({"split.attachTour", "windowManager.attachWindowSource"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.attachTour", R"({"result":true})");
    d.script.answerJson("split.detachTour", R"({"result":true})");
    d.script.answerJson("windowManager.attachWindowSource", R"({"result":true})");
    d.script.answerJson("windowManager.detachWindowSource", R"({"result":true})");
    d.script.answerJson("split.destroy", R"({"result":true})");
}

const char* const kTourPush =
    R"({"method":"client.notifySplitTourStatus","params":{"info":{"window":1,"status":"Start"}}})";

} // namespace

TEST(MatrixSubscriptions, WindowSourceFilteredByItsWindowUntilDetached)
{
    g_sourceSeen.reset();
    Device d;
    answerSplit(d);
    d.script.start();
    tagNET_IN_ATTACH_WINDOW_SOURCE in{sizeof in, 3, 2, nullptr, &onSource, 9};
    const long handle = d.matrix.AttachWindowSource(d.login(), &in, nullptr, kWait);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    EXPECT_EQ(1u, d.matrix.AttachCount(CMatrixFunMdl::WindowSource));
    const auto attach = d.script.sentOf("windowManager.attachWindowSource");
    ASSERT_EQ(1u, attach.size());
    EXPECT_EQ(17u, attach[0].first["object"].asUInt());
    EXPECT_EQ(3, attach[0].first["params"]["window"].asInt());

    ASSERT_TRUE(d.script.push("windowManager.attachWindowSource", R"({"method":"client.notifyWindowSource",
        "params":{"list":[{"window":5,"info":{"CameraChannel":8,"Mode":"Replay","StartTime":"2026-12-19 10:11:12"}}]}})"));
    ASSERT_TRUE(g_sourceSeen.waitFor([] { return g_sourceSeen.calls > 0; }));
    {
        std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
        EXPECT_EQ(1, g_sourceSeen.count);
        EXPECT_EQ(3, g_sourceSeen.item.nWindowID);
        EXPECT_EQ(0, g_sourceSeen.item.nCameraChannel);
        EXPECT_EQ(0, g_sourceSeen.item.emMode);
        EXPECT_EQ(0u, g_sourceSeen.item.stuStartTime.dwYear);
    }
    EXPECT_EQ(0, d.matrix.DetachWindowSource(handle));
    EXPECT_EQ(kInvalidHandle, d.matrix.DetachWindowSource(handle));
    EXPECT_EQ(kInvalidHandle, d.matrix.SplitDetachTour(0));
    const auto detach = d.script.sentOf("windowManager.detachWindowSource");
    ASSERT_EQ(1u, detach.size());
    EXPECT_EQ(3, detach[0].first["params"]["window"].asInt());
    EXPECT_EQ(1u, d.count("split.destroy"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixSubscriptions, RefusedAttachesSendNothing)
{
    Device d;
    answerSplit(d);
    d.script.start();
    struct Case {
        const char* what;
        tagNET_IN_ATTACH_SPLIT_TOUR in;
    } const cases[] = {
        {"no size", {0, 2, nullptr, &onTour, 0}},
        {"no callback", {sizeof(tagNET_IN_ATTACH_SPLIT_TOUR), 2, nullptr, nullptr, 0}},
        {"no channel nor composite id", {sizeof(tagNET_IN_ATTACH_SPLIT_TOUR), -1, nullptr, &onTour, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, d.matrix.SplitAttachTour(d.login(), &c.in, nullptr, kWait)) << c.what;
        EXPECT_EQ(static_cast<unsigned int>(kBadParam), d.manager.GetLastError()) << c.what;
    }
    EXPECT_EQ(0, d.matrix.SplitAttachTour(d.login(), nullptr, nullptr, kWait));
    tagNET_IN_ATTACH_WINDOW_SOURCE source{sizeof source, 1, -1, nullptr, &onSource, 0};
    EXPECT_EQ(0, d.matrix.AttachWindowSource(d.login(), &source, nullptr, kWait));
    EXPECT_EQ(static_cast<unsigned int>(kBadParam), d.manager.GetLastError());
    EXPECT_TRUE(d.calls().empty());
}

TEST(MatrixSubscriptions, MissedOrRefusedFirstReplyDestroysTheObject)
{
    Device d;
    d.script.offer({"split.attachTour", "monitorWall.attachTour", "split.factory.instanceByCompositeID"});
    d.script.answerJson("split.factory.instanceByCompositeID", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.silence("split.attachTour");
    d.script.answerJson("monitorWall.factory.instance", R"({"result":8})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    d.script.answerJson("monitorWall.attachTour", R"({"result":false})");
    d.script.start();
    // A composite id stands for the channel, even a negative one.
    tagNET_IN_ATTACH_SPLIT_TOUR tour{sizeof tour, -1, "east:0", &onTour, 0};
    EXPECT_EQ(0, d.matrix.SplitAttachTour(d.login(), &tour, nullptr, 300));
    EXPECT_EQ(static_cast<unsigned int>(kNotSupported), d.manager.GetLastError());
    EXPECT_EQ(1u, d.count("split.destroy"));
    tagNET_IN_WM_ATTACH_TOUR wall{sizeof wall, 1, &onWallTour, 0};
    EXPECT_EQ(0, d.matrix.MonitorWallAttachTour(d.login(), &wall, nullptr, kWait));
    EXPECT_EQ(0x80000015u, d.manager.GetLastError());
    EXPECT_EQ(1u, d.count("monitorWall.destroy"));
    EXPECT_EQ(0u, d.matrix.AttachCount(CMatrixFunMdl::SplitTour));
    EXPECT_EQ(0u, d.matrix.AttachCount(CMatrixFunMdl::MonitorWallTour));

    // A wall tour whose first reply does not come in time.
    Device e;
    e.script.offer({"monitorWall.attachTour"});
    e.script.answerJson("monitorWall.factory.instance", R"({"result":8})");
    e.script.answerJson("monitorWall.destroy", R"({"result":true})");
    e.script.silence("monitorWall.attachTour");
    e.script.start();
    EXPECT_EQ(0, e.matrix.MonitorWallAttachTour(e.login(), &wall, nullptr, 300));
    EXPECT_EQ(0x80000002u, e.manager.GetLastError());
    EXPECT_EQ(1u, e.count("monitorWall.destroy"));
}

// A callback detaching another subscription while the main thread detaches
// the one it runs for: neither waits for the other.
TEST(MatrixSubscriptions, CallbackDetachingWhileAnotherThreadDetaches)
{
    g_sourceSeen.reset();
    Device d;
    answerSplit(d);
    d.script.start();
    g_sourceSeen.matrix = &d.matrix;
    tagNET_IN_ATTACH_SPLIT_TOUR plain{sizeof plain, 3, nullptr, &onTour, 0};
    g_sourceSeen.other = d.matrix.SplitAttachTour(d.login(), &plain, nullptr, kWait);
    ASSERT_NE(0, g_sourceSeen.other);
    tagNET_IN_ATTACH_SPLIT_TOUR detaching{sizeof detaching, 2, nullptr, &detachingAnother, 0};
    const long handle = d.matrix.SplitAttachTour(d.login(), &detaching, nullptr, kWait);
    ASSERT_NE(0, handle);

    ASSERT_TRUE(d.script.push("split.attachTour", kTourPush)); // the last attach's channel
    g_sourceSeen.go = true;
    EXPECT_EQ(0, d.matrix.SplitDetachTour(handle));
    ASSERT_TRUE(g_sourceSeen.waitFor([] { return g_sourceSeen.calls > 0; }));
    EXPECT_EQ(0, g_sourceSeen.otherDetached);
    EXPECT_EQ(0u, d.matrix.AttachCount(CMatrixFunMdl::SplitTour));
    EXPECT_TRUE(devsdktest::waitFor([&] { return d.count("split.detachTour") == 2; }));
}

// Pushes keep coming while the subscription is detached and, on a second
// one, while the device's records are ended; no callback after either.
TEST(MatrixSubscriptions, DetachAndDeviceRemovalRacingPushes)
{
    g_sourceSeen.reset();
    Device d;
    answerSplit(d);
    d.script.start();
    tagNET_IN_ATTACH_SPLIT_TOUR in{sizeof in, 2, nullptr, &onTour, 0};
    for (int round = 0; round < 2; ++round) {
        const long handle = d.matrix.SplitAttachTour(d.login(), &in, nullptr, kWait);
        ASSERT_NE(0, handle);
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop && d.script.push("split.attachTour", kTourPush)) std::this_thread::yield();
        });
        ASSERT_TRUE(g_sourceSeen.waitFor([] { return g_sourceSeen.calls > 0; }));
        if (round == 0)
            EXPECT_EQ(0, d.matrix.SplitDetachTour(handle));
        else
            d.matrix.CloseChannelOfDevice(d.device);
        int after = 0;
        {
            std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
            after = g_sourceSeen.calls;
            EXPECT_EQ(0, g_sourceSeen.status) << "\"Start\" with a capital is none of the two texts";
        }
        stop = true;
        pusher.join();
        // A request answered on the same link after the last push: every
        // push before it has been handled.
        unsigned int object = 0;
        EXPECT_EQ(0, d.matrix.SplitInstance(d.login(), 2, object, kWait));
        std::lock_guard<std::mutex> lock(g_sourceSeen.mutex);
        EXPECT_EQ(after, g_sourceSeen.calls) << "a callback after the end of the subscription";
        EXPECT_EQ(kInvalidHandle, d.matrix.SplitDetachTour(handle));
        g_sourceSeen.calls = 0;
    }
}

// A wall's tour subscription through the module on the stand-in device: the
// attach carries "proc" on the wall object, a pushed tour status reaches the
// callback with its name and status, the detach releases the object, and a
// second detach of the same handle is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "MatrixFixture.h"
#include "display/MonitorWallTour.h"

using matrixtest::Device;

namespace {

struct TourSeen {
    std::mutex mutex;
    std::condition_variable changed;
    long attach = 0;
    long user = 0;
    int status = -1;
    std::string name;
};
TourSeen g_tourSeen;

void onTour(long, long attach, tagNET_WM_TOUR_STATUS_INFO* info, void* reserved, long user)
{
    std::lock_guard<std::mutex> lock(g_tourSeen.mutex);
    g_tourSeen.attach = attach;
    g_tourSeen.user = reserved ? -1 : user;
    g_tourSeen.status = info->emStatus;
    g_tourSeen.name = info->stuScene.szName;
    g_tourSeen.changed.notify_all();
}

// A wall that makes object 7 and answers every tour request.
void serveWallTour(Device& d)
{
    d.script.offer({"monitorWall.attachTour"});
    d.script.answerJson("monitorWall.factory.instance", R"({"result":7})");
    d.script.answerJson("monitorWall.attachTour", R"({"result":true})");
    d.script.answerJson("monitorWall.detachTour", R"({"result":true})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    d.script.start();
}

} // namespace

TEST(MonitorWallTour, PushesReachTheCallbackUntilDetached)
{
    Device d;
    serveWallTour(d);
    CMatrixFunMdl& matrix = d.matrix;

    tagNET_IN_WM_ATTACH_TOUR in{sizeof in, 2, &onTour, 42};
    tagNET_OUT_WM_ATTACH_TOUR out{sizeof out};
    const long handle = matrix.MonitorWallAttachTour(d.login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    const auto attaches = d.script.sentOf("monitorWall.attachTour");
    ASSERT_EQ(1u, attaches.size());
    const DuzADE::Json::Value& sent = attaches[0].first;
    EXPECT_EQ(7u, sent["object"].asUInt());
    EXPECT_EQ(sent["session"].asUInt(), sent["params"]["proc"].asUInt());

    ASSERT_TRUE(d.script.push("monitorWall.attachTour", R"({"method":"client.notifyTourStatus","params":{"info":
        {"name":"night","status":"START","detail":{"MonitorWall":{"Name":"hall","Enable":true}}}}})"));
    {
        std::unique_lock<std::mutex> lock(g_tourSeen.mutex);
        ASSERT_TRUE(g_tourSeen.changed.wait_for(lock, std::chrono::seconds(20), [] { return g_tourSeen.status >= 0; }));
        EXPECT_EQ(handle, g_tourSeen.attach);
        EXPECT_EQ(42, g_tourSeen.user);
        EXPECT_EQ(1, g_tourSeen.status);
        EXPECT_EQ("night", g_tourSeen.name);
    }
    EXPECT_EQ(0, matrix.MonitorWallDetachTour(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), matrix.MonitorWallDetachTour(handle));
    EXPECT_EQ(0u, matrix.AttachCount(CMatrixFunMdl::MonitorWallTour));

    // Refused before anything goes out: no callback, no listed method.
    tagNET_IN_WM_ATTACH_TOUR noCallback{sizeof noCallback, 2, nullptr, 0};
    EXPECT_EQ(0, matrix.MonitorWallAttachTour(d.login(), &noCallback, &out, 5000));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
}

TEST(MonitorWallTour, UnlistedOrObjectlessAttachGivesNoHandle)
{
    Device d;
    d.script.answerJson("monitorWall.factory.instance", R"({"result":0})");
    d.script.start();
    CMatrixFunMdl& matrix = d.matrix;
    tagNET_IN_WM_ATTACH_TOUR in{sizeof in, 2, &onTour, 0};
    tagNET_OUT_WM_ATTACH_TOUR out{sizeof out};
    EXPECT_EQ(0, matrix.MonitorWallAttachTour(d.login(), &in, &out, 5000));
    EXPECT_EQ(0x8000004fu, d.manager.GetLastError());
    EXPECT_TRUE(d.script.sentOf("monitorWall.factory.instance").empty());

    Device e;
    e.script.offer({"monitorWall.attachTour"});
    e.script.answerJson("monitorWall.factory.instance", R"({"result":0})");
    e.script.start();
    CMatrixFunMdl& other = e.matrix;
    EXPECT_EQ(0, other.MonitorWallAttachTour(e.login(), &in, &out, 5000));
    EXPECT_EQ(0x80000181u, e.manager.GetLastError());
    EXPECT_TRUE(e.script.sentOf("monitorWall.attachTour").empty());
}

namespace {

// A callback that ends its own subscription: the detach must return on the
// receive thread (its channel's lock is held there) and the record must go
// only after the callback.
struct SelfDetach {
    std::mutex mutex;
    std::condition_variable changed;
    CMatrixFunMdl* matrix = nullptr;
    int calls = 0;
    int detached = -1;
};
SelfDetach g_self;

void detachingItself(long, long attach, tagNET_WM_TOUR_STATUS_INFO*, void*, long)
{
    const int result = g_self.matrix->MonitorWallDetachTour(attach);
    std::lock_guard<std::mutex> lock(g_self.mutex);
    ++g_self.calls;
    g_self.detached = result;
    g_self.changed.notify_all();
}

} // namespace

TEST(MonitorWallTour, CallbackDetachingItselfReturnsAndEndsTheSubscription)
{
    Device d;
    serveWallTour(d);
    CMatrixFunMdl& matrix = d.matrix;
    g_self.matrix = &matrix;

    tagNET_IN_WM_ATTACH_TOUR in{sizeof in, 2, &detachingItself, 0};
    tagNET_OUT_WM_ATTACH_TOUR out{sizeof out};
    const long handle = matrix.MonitorWallAttachTour(d.login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    const char* const kPush = R"({"method":"client.notifyTourStatus","params":{"info":{"status":"Stop"}}})";
    ASSERT_TRUE(d.script.push("monitorWall.attachTour", kPush));
    {
        std::unique_lock<std::mutex> lock(g_self.mutex);
        ASSERT_TRUE(g_self.changed.wait_for(lock, std::chrono::seconds(20), [] { return g_self.calls > 0; }))
            << "the detach inside the callback did not return";
        EXPECT_EQ(0, g_self.detached);
    }
    EXPECT_EQ(0u, matrix.AttachCount(CMatrixFunMdl::MonitorWallTour));
    EXPECT_EQ(static_cast<int>(0x80000004), matrix.MonitorWallDetachTour(handle));
    // Both sent from the callback without waiting for their replies.
    EXPECT_TRUE(devsdktest::waitFor([&] {
        return d.script.sentOf("monitorWall.detachTour").size() == 1 && d.script.sentOf("monitorWall.destroy").size() == 1;
    }));

    // The stream is closed: a later push calls nothing. A request sent after
    // it is answered on the same link, so once its answer is in, the push
    // has been handled too.
    d.script.push("monitorWall.attachTour", kPush);
    unsigned int object = 0;
    EXPECT_EQ(0, matrix.MonitorWallInstance(d.login(), 2, object, 5000));
    std::lock_guard<std::mutex> lock(g_self.mutex);
    EXPECT_EQ(1, g_self.calls);
}

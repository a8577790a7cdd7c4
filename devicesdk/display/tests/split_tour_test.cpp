// Window tour sources, and the tour and window-source subscriptions on the
// stand-in device: each attach carries "proc", each push reaches its
// callback.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "DisplayFixture.h"
#include "display/SplitSubscriptions.h"
#include "display/SplitTourSources.h"

using disptest::OnStandIn;

namespace {

struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    long user = 0;
    tagNET_SPLIT_TOUR_STATUS_INFO tour{};
    std::vector<tagNET_WINDOW_SOURCE_ITEM> items;

    template <class Ready>
    bool waitFor(Ready ready)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), ready);
    }
};
Seen g_seen;

void onTour(long, long, tagNET_SPLIT_TOUR_STATUS_INFO* info, void* reserved, long user)
{
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    g_seen.tour = *info;
    g_seen.user = reserved ? -1 : user;
    ++g_seen.calls;
    g_seen.changed.notify_all();
}

void onSource(long, long, tagNET_WINDOW_SOURCE_INFO* info, void*, long user)
{
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    g_seen.items.assign(info->pstuSources, info->pstuSources + info->nSourceCount);
    g_seen.user = user;
    ++g_seen.calls;
    g_seen.changed.notify_all();
}

int callsNow()
{
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    return g_seen.calls;
}

} // namespace

TEST(SplitTour, WindowSourceLists)
{
    OnStandIn d;
    d.script.answerJson("split.setWinSource", R"({"result":true})");
    d.script.answerJson("split.getWinSource", R"({"result":true,"params":{"source":[[{"Device":"a"}],5,
        [{"Device":"b"},{"Device":"c","VideoChannel":4}]]}})");
    d.script.start();

    tagQX_SPLIT_SOURCE sources[2]{};
    for (auto& s : sources) {
        s.dwSize = sizeof s;
        s.szDevice[0] = 'D';
    }
    CReqSplitSetWinSource set;
    set.SetRequestInfo({}, 2, sources, 2);
    ASSERT_EQ(0, d.send(set, 9));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"split.setWinSource","object":9,"params":{"window":2,
        "source":[{"Enable":false,"Device":"D","VideoChannel":0,"VideoStream":"Main","Interval":0},
                  {"Enable":false,"Device":"D","VideoChannel":0,"VideoStream":"Main","Interval":0}]}})"))
        << d.last();
    set.SetRequestInfo({}, -1, sources, 2);
    EXPECT_LT(d.send(set, 9), 0);
    EXPECT_EQ(1u, d.script.sentOf("split.setWinSource").size());

    CReqSplitGetWinSource all;
    all.SetRequestInfo({}, -1);
    ASSERT_EQ(0, d.send(all, 9));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"split.getWinSource","object":9,"params":{"window":-1}})"));
    const auto& lists = all.GetChannelSource();
    ASSERT_EQ(3u, lists.size());
    EXPECT_EQ(1u, lists[0]->size());
    EXPECT_EQ(0u, lists[1]->size());
    ASSERT_EQ(2u, lists[2]->size());
    EXPECT_STREQ("c", (*lists[2])[1]->szDevice);
    EXPECT_EQ(4, (*lists[2])[1]->nVideoChannel);

    // One window: a "source" that is no array is one empty list.
    CReqSplitGetWinSource one;
    one.SetRequestInfo({}, 2);
    ASSERT_EQ(0, one.Deserialize(R"({"result":true,"params":{"source":{}}})", 0));
    ASSERT_EQ(1u, one.GetChannelSource().size());
    EXPECT_TRUE(one.GetChannelSource()[0]->empty());
    EXPECT_NE(0, one.Deserialize(R"({"result":false})", 0));
}

TEST(SplitTour, TourPushesReachTheCallback)
{
    OnStandIn d;
    d.script.answerJson("split.attachTour", R"({"result":true})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);
    CSplitTourAttachInfo holder(d.manager, matrix, d.device, 7, &onTour, 42);
    CReqSplitAttachTour attach;
    ASSERT_EQ(0, SendSplitAttach(d.manager, holder, attach, 5000));
    const auto sent = d.script.sentOf("split.attachTour");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first), R"({"method":"split.attachTour",
        "object":7,"params":{"proc":)" + std::to_string(sent[0].first["session"].asUInt()) + "}}"));

    const int before = callsNow();
    ASSERT_TRUE(d.script.push("split.attachTour", R"({"method":"client.notifyTourStatus","params":{"info":{"window":1}}})"));
    ASSERT_TRUE(d.script.push("split.attachTour", R"({"method":"client.notifySplitTourStatus","params":{"info":
        {"window":3,"status":"stop","source":{"Device":"cam","VideoChannel":2}}}})"));
    ASSERT_TRUE(g_seen.waitFor([&] { return g_seen.calls > before; }));
    {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        EXPECT_EQ(before + 1, g_seen.calls) << "another method is not reported";
        EXPECT_EQ(42, g_seen.user);
        EXPECT_EQ(3, g_seen.tour.nWindowID);
        EXPECT_EQ(2, g_seen.tour.emStatus);
        EXPECT_STREQ("cam", g_seen.tour.stuSource.szDeviceID);
    }
    // No "source": delivered, the source zero.
    ASSERT_TRUE(d.script.push("split.attachTour",
                              R"({"method":"client.notifySplitTourStatus","params":{"info":{"status":"START"}}})"));
    ASSERT_TRUE(g_seen.waitFor([&] { return g_seen.calls > before + 1; }));
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    EXPECT_EQ(0, g_seen.tour.emStatus);
    EXPECT_STREQ("", g_seen.tour.stuSource.szDeviceID);
}

TEST(SplitTour, WindowSourcePushesFilteredByWindow)
{
    OnStandIn d;
    d.script.answerJson("windowManager.attachWindowSource", R"({"result":true})");
    d.script.start();
    const char* const kList = R"({"method":"client.notifyWindowSource","params":{"list":[
        {"window":5,"info":{"CameraChannel":8,"Mode":"Display","StartTime":"2026-12-19 10:11:12"}},
        {"window":3,"info":{"CameraChannel":9,"Mode":"Live","StartTime":"2026-12-18"}}]}})";

    CMatrixFunMdl matrix(&d.manager);
    CWindowSourceAttachInfo holder(d.manager, matrix, d.device, 7, 3, &onSource, 5);
    CReqAttachWindowSource attach;
    attach.m_nWindow = holder.Window();
    ASSERT_EQ(0, SendSplitAttach(d.manager, holder, attach, 5000));
    const auto sent = d.script.sentOf("windowManager.attachWindowSource");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(sent[0].first),
                                    ".object == 7 and .params.window == 3 and .params.proc == .session"));
    int before = callsNow();
    ASSERT_TRUE(d.script.push("windowManager.attachWindowSource", kList));
    ASSERT_TRUE(g_seen.waitFor([&] { return g_seen.calls > before; }));
    {
        std::lock_guard<std::mutex> lock(g_seen.mutex);
        ASSERT_EQ(1u, g_seen.items.size());
        EXPECT_EQ(3, g_seen.items[0].nWindowID);
        EXPECT_EQ(0, g_seen.items[0].nCameraChannel) << "only the first element is looked at";
        EXPECT_EQ(5, g_seen.user);
    }

    // Every window: all items in list order.
    CReqNotifyWindowSource every;
    ASSERT_EQ(0, every.Deserialize(kList, 0));
    ASSERT_EQ(2, every.GetInfo().nSourceCount);
    const tagNET_WINDOW_SOURCE_ITEM* items = every.GetInfo().pstuSources;
    EXPECT_EQ(8, items[0].nCameraChannel);
    EXPECT_EQ(0, items[0].emMode);
    EXPECT_EQ(12u, items[0].stuStartTime.dwSecond);
    EXPECT_EQ(2, items[1].emMode);
    EXPECT_EQ(18u, items[1].stuStartTime.dwDay);
    EXPECT_EQ(0u, items[1].stuStartTime.dwHour);

    // A filter below -1, a list that is no array, another method: no report.
    CReqNotifyWindowSource refused;
    refused.m_nWindowFilter = -2;
    EXPECT_NE(0, refused.Deserialize(kList, 0));
    refused.m_nWindowFilter = -1;
    EXPECT_NE(0, refused.Deserialize(R"({"method":"client.notifyWindowSource","params":{"list":{}}})", 0));
    EXPECT_NE(0, refused.Deserialize(R"({"method":"client.notifyTourStatus","params":{"list":[]}})", 0));

    CReqDetachWindowSource detach;
    detach.m_nWindow = 3;
    detach.SetRequestInfo({4, 5, 7});
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(detach),
                                        R"({"method":"windowManager.detachWindowSource","object":7,"params":{"proc":4,"window":3}})"));
    CReqSplitDetachTour detachTour;
    detachTour.SetRequestInfo({4, 5, 7});
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(detachTour),
                                        R"({"method":"split.detachTour","object":7,"params":{"proc":4}})"));
}

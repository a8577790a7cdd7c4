// The window-manager requests on the stand-in device: the instance by
// channel or composite id, the name tables of stacking order, tours and
// work modes, the fish-eye parameters and the replies copied into the
// caller's arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DisplayFixture.h"
#include "display/ReqWindowManager.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

TEST(WindowManager, InstanceByChannelOrCompositeAndWindowRequests)
{
    OnStandIn d;
    d.script.answerJson("windowManager.factory.instance", R"({"result":31})");
    for (const char* method : {"windowManager.setZorder", "windowManager.setTour", "windowManager.setWorkMode",
                               "windowManager.setCorridorMode", "windowManager.setVolumeColumn",
                               "windowManager.setBackground", "windowManager.destroy"})
        d.script.answerJson(method, R"({"result":true})");
    d.script.start();

    CReqWindowManagerInstance instance;
    instance.SetRequestInfo({}, 2, nullptr);
    ASSERT_EQ(0, d.send(instance));
    EXPECT_EQ(31u, instance.GetRequestInfo().nObjectId);
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"windowManager.factory.instance","params":{"composite":null,"channel":2}})"))
        << d.last();
    instance.SetRequestInfo({}, 2, "wall-1");
    ASSERT_EQ(0, d.send(instance));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"windowManager.factory.instance","params":{"composite":"wall-1","channel":null}})"))
        << d.last();

    struct Case {
        IREQ* request;
        const char* expected;
    };
    CReqWindowManagerSetZOrder down, past;
    down.SetRequestInfo({}, 1, static_cast<tagNET_WINDOW_ZORDER>(3));
    past.SetRequestInfo({}, 1, static_cast<tagNET_WINDOW_ZORDER>(4));
    CReqWindowManagerSetTour stop, unknownTour;
    stop.SetRequestInfo({}, 2, static_cast<tagEM_NET_WINDOW_TOUR_ACTION>(1));
    unknownTour.SetRequestInfo({}, 2, static_cast<tagEM_NET_WINDOW_TOUR_ACTION>(2));
    CReqWindowManagerSetWorkMode none, replay, beyond;
    none.SetRequestInfo({}, 0, static_cast<tagNET_WM_WORK_MODE>(0));
    replay.SetRequestInfo({}, 0, static_cast<tagNET_WM_WORK_MODE>(2));
    beyond.SetRequestInfo({}, 0, static_cast<tagNET_WM_WORK_MODE>(3));
    CReqWindowManagerSetCorridorMode corridor;
    corridor.SetRequestInfo({}, 4, 7);
    CReqWindowManagerSetVolumeColumnMode volume;
    volume.SetRequestInfo({}, 0);
    tagNET_IN_WM_SET_BACKGROUND background{};
    background.dwSize = sizeof background;
    background.nWindow = 3;
    background.bEnable = 5;
    strcpy(background.szFileName, "logo.png");
    CReqWmSetBackground setBackground;
    setBackground.SetRequestInfo({}, background);
    const Case cases[] = {
        {&down, R"({"method":"windowManager.setZorder","object":31,"params":{"window":1,"zorder":"Down"}})"},
        {&past, R"({"method":"windowManager.setZorder","object":31,"params":{"window":1,"zorder":""}})"},
        {&stop, R"({"method":"windowManager.setTour","object":31,"params":{"window":2,"action":"stop"}})"},
        {&unknownTour, R"({"method":"windowManager.setTour","object":31,"params":{"window":2,"action":""}})"},
        {&none, R"({"method":"windowManager.setWorkMode","object":31,"params":{"window":0,"mode":""}})"},
        {&replay, R"({"method":"windowManager.setWorkMode","object":31,"params":{"window":0,"mode":"Replay"}})"},
        {&beyond, R"({"method":"windowManager.setWorkMode","object":31,"params":{"window":0,"mode":""}})"},
        {&corridor, R"({"method":"windowManager.setCorridorMode","object":31,"params":{"window":4,"corridor":true}})"},
        {&volume, R"({"method":"windowManager.setVolumeColumn","object":31,"params":{"enable":false}})"},
        {&setBackground,
         R"({"method":"windowManager.setBackground","object":31,"params":{"enable":true,"window":3,"name":"logo.png"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, d.send(*c.request, 31)) << c.expected;
        EXPECT_TRUE(jqRequestIs(d.last(), c.expected)) << d.last();
    }
    CReqWindowManagerDestroy destroy;
    EXPECT_EQ(0, d.send(destroy, 31));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"windowManager.destroy","object":31,"params":null})"));
}

TEST(WindowManager, FishEyeRegionsAndOperation)
{
    struct Case {
        int regions, placeHolder, calibrate;
        const char* filter;
    };
    const Case cases[] = {
        {12, 0, 0, R"(.params.operation | keys == ["InitParam"] and (.InitParam.Region | length) == 9)"},
        {0, 0, 2, R"(.params.operation.CalibrateMode == 2 and .params.operation.InitParam.Region == null)"},
        {1, 5, 0, R"(.params.operation.PlaceHolder == 5 and .params.operation.InitParam.Region == [{"X":1,"Y":2,"H":3,"V":4,"Available":1}]
                     and .params.EPtz == {"OptWayType":6,"OptWinNum":7,"OptWayData":8} and .params.window == 9)"},
    };
    for (const Case& c : cases) {
        tagNET_IN_WM_SET_FISH_EYE_PARAM in;
        memset(&in, 0, sizeof in);
        in.dwSize = sizeof in;
        in.nWindow = 9;
        in.nPlaceHolder = c.placeHolder;
        in.nCalibrateMode = c.calibrate;
        in.stuInitParam.nRegionNum = c.regions;
        for (auto& region : in.stuInitParam.stuRegions) region = {1, 2, 3, 4, 1, {}};
        in.stuEPtz = {6, 7, 8};
        CReqWindowManagerSetFishEyeParam request;
        request.SetRequestInfo({1, 0x143, 5}, in);
        const std::string text = disptest::textOf(request);
        EXPECT_TRUE(devsdktest::jqHolds(text, c.filter)) << text;
    }
    // A refused block copy still sends the zeroed parameters.
    tagNET_IN_WM_SET_FISH_EYE_PARAM tiny{};
    tiny.dwSize = 2;
    tiny.nWindow = 4;
    CReqWindowManagerSetFishEyeParam request;
    request.SetRequestInfo({1, 0x143, 5}, tiny);
    EXPECT_TRUE(devsdktest::jqHolds(disptest::textOf(request), ".params.window == 0"));
}

TEST(WindowManager, RepliesIntoTheCallersArrays)
{
    CReqWindowManagerGetTourStatus tours;
    ASSERT_EQ(0, tours.Deserialize(R"({"result":true,"params":{"status":[{"window":1,"status":"start"},
        {"window":2,"status":"stop"},{"window":3,"status":"Start"},{"window":4},{"window":5}]}})", 0));
    std::vector<tagNET_WINDOW_TOUR_STATUS_INFO> status(3, tagNET_WINDOW_TOUR_STATUS_INFO{sizeof(tagNET_WINDOW_TOUR_STATUS_INFO), -1, -1});
    tagNET_OUT_SPLIT_GET_TOUR_STATUS out{sizeof out, status.data(), 2, 0};
    tours.GetTourStatus(out);
    EXPECT_EQ(2, out.nRetStatusCount);
    EXPECT_EQ(2, status[1].emStatus);
    EXPECT_EQ(-1, status[2].nWindow);
    EXPECT_EQ(0, tours.Status().back().emStatus);

    CReqWindowManagerSetZOrder orders;
    ASSERT_EQ(0, orders.Deserialize(R"({"result":true})", 0));
    std::vector<tagQX_WND_ZORDER> records(2, tagQX_WND_ZORDER{sizeof(tagQX_WND_ZORDER), 0, 0});
    tagNET_OUT_SPLIT_SET_ZORDER zorders{sizeof zorders, records.data(), 2, -1};
    orders.GetZOrders(zorders);
    EXPECT_EQ(0, zorders.nWndCount) << "no zorders: nothing copied";
    ASSERT_EQ(0, orders.Deserialize(R"({"result":true,"params":{"zorders":[{"window":4,"zorder":2}]}})", 0));
    orders.GetZOrders(zorders);
    EXPECT_EQ(1, zorders.nWndCount);
    EXPECT_EQ(4, records[0].nWindowID);

    CReqWindowManagerGetWorkMode work;
    ASSERT_EQ(0, work.Deserialize(R"({"result":true,"params":{"mode":"display"}})", 0));
    EXPECT_EQ(0, work.GetResult().emMode) << "names are compared exactly";
    ASSERT_EQ(0, work.Deserialize(R"({"result":true,"params":{"mode":"Replay"}})", 0));
    EXPECT_EQ(2, work.GetResult().emMode);
    EXPECT_NE(0, work.Deserialize(R"({"result":false,"error":{"code":268959743}})", 0));
    EXPECT_EQ(2, work.GetResult().emMode) << "a refusal leaves the output";

    CReqWmGetBackground background;
    ASSERT_EQ(0, background.Deserialize(R"({"result":true,"params":{"enable":true,"name":"a.png"}})", 0));
    EXPECT_EQ(1, background.GetResult().bEnable);
    EXPECT_STREQ("a.png", background.GetResult().szFileName);
    CReqWindowManagerGetCorridorMode corridor;
    ASSERT_EQ(0, corridor.Deserialize(R"({"result":true,"params":{"corridor":true}})", 0));
    EXPECT_EQ(1, corridor.GetResult().bCorridorMode);
}

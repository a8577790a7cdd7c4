// Split backgrounds, both readings of the scene and the tour switches on
// the stand-in, with the full scene copied into the caller's window array.
#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"
#include "display/SplitScenes.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

TEST(SplitScenes, BackgroundAndTours)
{
    OnStandIn d;
    d.script.answerJson("split.getBackground", R"({"result":true,"params":{"enable":1,"name":")" + std::string(300, 'b') + R"("}})");
    d.script.answerJson("split.setBackground", R"({"result":true})");
    d.script.answerJson("split.enableTour", R"({"result":true})");
    d.script.answerJson("split.isTourEnabled", R"({"result":true,"params":{"enable":true}})");
    d.script.answerJson("split.isTourStarted", R"({"result":true,"params":{}})");
    d.script.start();

    CReqSplitGetBackground get;
    ASSERT_EQ(0, d.send(get, 17));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getBackground","object":17,"params":null})")) << d.last();
    EXPECT_EQ(1, get.GetResult().bEnable);
    EXPECT_EQ(255u, strlen(get.GetResult().szFileName));

    for (const auto& c : {std::make_pair("sky.png", R"("sky.png")"), std::make_pair(static_cast<const char*>(nullptr), "null")}) {
        CReqSplitSetBackground set;
        set.SetRequestInfo({}, {sizeof(tagNET_IN_SPLIT_SET_BACKGROUND), 1, 2, c.first});
        ASSERT_EQ(0, d.send(set, 17));
        EXPECT_TRUE(jqRequestIs(d.last(), std::string(R"({"method":"split.setBackground","object":17,"params":{"enable":true,"name":)") +
                                              c.second + "}}"))
            << d.last();
    }

    CReqSplitEnableTour enable;
    enable.SetRequestInfo({}, false);
    ASSERT_EQ(0, d.send(enable, 17));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.enableTour","object":17,"params":{"enable":false}})"));
    CReqSplitIsTourEnabled enabled;
    ASSERT_EQ(0, d.send(enabled, 17));
    EXPECT_TRUE(enabled.GetFlag());
    CReqSplitIsTourStarted started;
    EXPECT_TRUE(started.GetFlag()) << "starts true";
    ASSERT_EQ(0, d.send(started, 17));
    EXPECT_FALSE(started.GetFlag()) << "a reply without started reads false";
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.isTourStarted","object":17,"params":null})"));
}

TEST(SplitScenes, ListAndFullForms)
{
    OnStandIn d;
    d.script.answerJson("split.getScene", R"({"result":true,"params":{"infos":{"Mode":"PIP1","Screen":2,"ControlID":"c1","Windows":[
        {"WindowID":4,"Enable":1,"FreePosition":{"Rect":[1,2,3,4],"Zorder":1},"Source":{"Device":"d1","UniqueChannel":9}},
        {"WindowID":6},{"WindowID":8}]}}})");
    d.script.start();

    CReqSplitGetScene list;
    ASSERT_EQ(0, d.send(list, 17));
    EXPECT_EQ(1001, list.GetMode());
    EXPECT_EQ(2, list.GetScreen());
    ASSERT_EQ(3u, list.GetWindows().size());
    EXPECT_EQ(9, list.GetWindows().front()->nUniqueChannel);

    CReqSplitGetSceneEx full;
    ASSERT_EQ(0, d.send(full, 17));
    ASSERT_EQ(0, d.send(full, 17)) << "a second reading frees the first windows";
    const tagNET_OUT_SPLIT_GET_SCENE& scene = full.GetResult();
    EXPECT_EQ(1001, scene.stuScene.emSplitMode);
    EXPECT_EQ(3, scene.stuScene.nRetWndCount);

    // Into the caller's array of two, its scene size left 0.
    tagQX_SPLIT_WINDOW windows[2] = {};
    for (auto& w : windows) w.dwSize = sizeof w;
    auto out = disptest::zeroed<tagNET_OUT_SPLIT_GET_SCENE>();
    out->stuScene.pstuWnds = windows;
    out->stuScene.nMaxWndCount = 2;
    CReqSplitGetScene::InterfaceParamConvert(&scene, out.get());
    EXPECT_EQ(1001, out->stuScene.emSplitMode);
    EXPECT_STREQ("c1", out->stuScene.szControlID);
    EXPECT_EQ(2, out->stuScene.nRetWndCount);
    EXPECT_EQ(6, windows[1].nWindowID);
    EXPECT_EQ(windows, out->stuScene.pstuWnds);
}

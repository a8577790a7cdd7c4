// The single JSON-RPC operations against the stand-in device: what each
// sends (jq compares the requests) and how the replies fill the caller's
// structures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/DevConfigEx.h"

namespace {

using Operations = cfgextest::ScriptedConfigEx;

} // namespace

TEST_F(Operations, ViewRangeOfAnUnsizedInputSendsZeros)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("PtzViewRange.setViewRangeByObject", "{\"result\":true}");
    device.start();
    tagNET_IN_SET_VIEW_RANGE_BY_OBJECT in{0, 3, 40, 50, 16};
    tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT out{sizeof out};
    EXPECT_EQ(0, config.SetViewRangeByObject(login(), &in, &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("PtzViewRange.setViewRangeByObject"),
                                        "{\"method\":\"PtzViewRange.setViewRangeByObject\",\"params\":{\"channel\":0,"
                                        "\"distance\":0,\"width\":0,\"screenRatio\":0}}"));
    EXPECT_EQ(static_cast<int>(0x80000004), config.SetViewRangeByObject(0, &in, &out, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), config.SetViewRangeByObject(login(), nullptr, &out, 5000));
}

TEST_F(Operations, ScenicSpotPointsAtMost256WithTheirPositionsInOrder)
{
    ASSERT_NE(nullptr, logged.device);
    std::string points;
    for (int i = 0; i < 300; ++i)
        points += std::string(i ? "," : "") + "{\"Index\":" + std::to_string(i) +
                  ",\"Enable\":true,\"Postion\":[10,20,30],\"Point\":[1,2],\"TitleName\":\"gate\",\"TitleType\":258}";
    device.answerJson("ScenicSpot.getPointInfos",
                      "{\"result\":true,\"params\":{\"total\":300,\"PonitInfos\":[" + points + "]}}");
    device.start();
    tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO in{sizeof in, 1, 0, 300};
    auto out = std::make_unique<tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO>();
    out->dwSize = sizeof *out;
    EXPECT_EQ(0, config.ScenicSpotGetPointInfos(login(), &in, out.get(), 5000));
    EXPECT_EQ(300, out->nTotal);
    EXPECT_EQ(256, out->nRetNum);
    const NET_SCENICSPOT_POINT_INFO& last = out->stuPointInfos[255];
    EXPECT_EQ(255, last.nIndex);
    EXPECT_TRUE(last.bEnable);
    EXPECT_EQ((std::vector<int>{10, 20, 30}), (std::vector<int>{last.nPosition[0], last.nPosition[1], last.nPosition[2]}));
    EXPECT_STREQ("gate", last.szTitleName);
    EXPECT_EQ(2, last.byTitleType);
    in.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), config.ScenicSpotGetPointInfos(login(), &in, out.get(), 5000));
}

TEST_F(Operations, ScenicSpotPointIsSentInOrder)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("ScenicSpot.setPointInfo", "{\"result\":true}");
    device.start();
    tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO in{};
    in.dwSize = sizeof in;
    in.nChannel = 2;
    in.nIndex = 7;
    in.bEnable = true;
    in.nPosition[0] = 10;
    in.nPosition[1] = 20;
    in.nPosition[2] = 30;
    in.nPoint[0] = 4;
    in.nPoint[1] = 5;
    strcpy(in.szTitleName, "north gate");
    in.byTitleType = 1;
    tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO out{sizeof out};
    EXPECT_EQ(0, config.ScenicSpotSetPointInfo(login(), &in, &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sentText("ScenicSpot.setPointInfo"),
        "{\"method\":\"ScenicSpot.setPointInfo\",\"params\":{\"channel\":2,\"Index\":7,\"Enable\":true,"
        "\"TitleAttribute\":false,\"Postion\":[10,20,30],\"Point\":[4,5],\"TitleName\":\"north gate\",\"TitleType\":1}}"))
        << sentText("ScenicSpot.setPointInfo");
}

// The device lists a point as it was set: jq turns the set request into the
// listing's reply, and the point read back is the point written.
TEST_F(Operations, ScenicSpotPointReadBackIsThePointSet)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("ScenicSpot.setPointInfo", "{\"result\":true}");
    device.start();
    tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO set{};
    set.dwSize = sizeof set;
    set.nChannel = 1;
    set.nIndex = 9;
    set.bEnable = true;
    set.nPosition[0] = 1800;
    set.nPosition[1] = -450;
    set.nPosition[2] = 64;
    set.nPoint[0] = 100;
    set.nPoint[1] = 200;
    strcpy(set.szTitleName, "tower");
    set.byTitleType = 3;
    tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO setOut{sizeof setOut};
    ASSERT_EQ(0, config.ScenicSpotSetPointInfo(login(), &set, &setOut, 5000));
    const std::string sent = devsdktest::writeTempFile(sentText("ScenicSpot.setPointInfo"));
    bool made = false;
    const std::string listing = devsdktest::runCommand(
        "jq -c '{result: true, params: {total: 1, PonitInfos: [.params | del(.channel)]}}' " + sent, made);
    std::remove(sent.c_str());
    ASSERT_TRUE(made) << listing;
    ASSERT_TRUE(devsdktest::jqHolds(listing, ".params.PonitInfos[0].Postion == [1800, -450, 64]")) << listing;
    device.answerJson("ScenicSpot.getPointInfos", listing);

    tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO get{sizeof get, 1, 0, 8};
    auto points = std::make_unique<tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO>();
    points->dwSize = sizeof *points;
    ASSERT_EQ(0, config.ScenicSpotGetPointInfos(login(), &get, points.get(), 5000));
    ASSERT_EQ(1, points->nRetNum);
    const NET_SCENICSPOT_POINT_INFO& got = points->stuPointInfos[0];
    EXPECT_EQ(9, got.nIndex);
    EXPECT_TRUE(got.bEnable);
    EXPECT_FALSE(got.bTitleAttribute);
    EXPECT_EQ((std::vector<int>{1800, -450, 64}), (std::vector<int>{got.nPosition[0], got.nPosition[1], got.nPosition[2]}));
    EXPECT_EQ((std::vector<int>{100, 200}), (std::vector<int>{got.nPoint[0], got.nPoint[1]}));
    EXPECT_STREQ("tower", got.szTitleName);
    EXPECT_EQ(3, got.byTitleType);
}

TEST_F(Operations, CapabilitiesAreWrittenEvenWhenTheCallFails)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("ScenicSpot.getCaps",
                      "{\"result\":true,\"params\":{\"caps\":{\"Enable\":true,\"TotalNum\":64,\"RegionNum\":3}}}");
    device.start();
    tagNET_IN_SCENICSPOT_GETCAPS_INFO in{sizeof in, 0};
    tagNET_OUT_SCENICSPOT_GETCAPS_INFO out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.ScenicSpotGetCaps(login(), &in, &out, 5000));
    EXPECT_EQ((std::vector<int>{1, 64, 3}), (std::vector<int>{out.bEnable, out.nTotalNum, out.nRegionNum}));
    device.answerJson("ScenicSpot.getCaps", "{\"result\":false}");
    EXPECT_GT(0, config.ScenicSpotGetCaps(login(), &in, &out, 5000));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), (std::vector<int>{out.bEnable, out.nTotalNum, out.nRegionNum}));
}

TEST_F(Operations, DeletionGoesOutEvenWithoutAnInstance)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("configManager.deleteFile", "{\"result\":true}");
    device.start(); // the instance request is refused: no object, no destroy
    EXPECT_EQ(0, config.DeleteConfigFile(login(), 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("configManager.deleteFile"),
                                        "{\"method\":\"configManager.deleteFile\",\"params\":null}"))
        << sentText("configManager.deleteFile");
    EXPECT_TRUE(device.sentOf("configManager.destroy").empty());
    EXPECT_EQ(static_cast<int>(0x80000004), config.DeleteConfigFile(0, 5000));
}

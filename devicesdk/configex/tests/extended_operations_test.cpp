// The single JSON-RPC operations against the stand-in device: what each
// sends (jq compares the requests) and how the replies fill the caller's
// structures.
#include <gtest/gtest.h>

#include <string>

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

TEST_F(Operations, ScenicSpotPointsAtMost256WithTheirPositionsReordered)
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
    EXPECT_EQ((std::vector<int>{10, 30, 20}), (std::vector<int>{last.nPosition[0], last.nPosition[1], last.nPosition[2]}));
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

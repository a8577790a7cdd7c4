// Video stitching: the status and mode names, the calibration points with
// their caps, the calibration written no further than its arrays, and the
// calibration on the stand-in device's service object.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "DisplayFixture.h"
#include "display/VideoJoin.h"

using devsdktest::jqHolds;
using disptest::OnStandIn;

namespace {

std::unique_ptr<tagNET_IN_VIDEOJOIN_CALIBRATE> calibration(int mode, int groups, int pairs)
{
    auto in = std::make_unique<tagNET_IN_VIDEOJOIN_CALIBRATE>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->emMode = static_cast<tagNET_VIDEOJOIN_MODE>(mode);
    in->nGroupNum = groups;
    for (auto& group : in->stuGroups) {
        group.dwSize = sizeof group;
        group.nPairNum = pairs;
        group.nChannelIDs[0] = 1;
        group.nChannelIDs[1] = 2;
        group.stuPointPairs[0][1] = {3, -4};
    }
    return in;
}

} // namespace

TEST(VideoJoin, StatusAndCalibrationPoints)
{
    for (const auto& c : std::vector<std::pair<const char*, int>>{{R"({"JoinStatus":"Doing"})", 2},
                                                                  {R"({"JoinStatus":"Done"})", 0}, {"{}", 0}}) {
        CReqVideoJoinServerGetJoinStatus status;
        const std::string reply = std::string(R"({"result":true,"params":)") + c.first + "}";
        ASSERT_EQ(0, status.Deserialize(reply.c_str(), 0));
        EXPECT_EQ(c.second, status.GetResult().emJoinStatus) << c.first;
    }

    std::string groups, pairs;
    for (int i = 0; i < 200; ++i) pairs += std::string(i ? "," : "") + (i == 1 ? "[[1,1],[2,2],[3,3]]" : "[[70000,5],[6,7]]");
    for (int g = 0; g < 40; ++g)
        groups += std::string(g ? "," : "") + R"({"pointSet":{"channelID":)" + (g == 1 ? "[1,2,3]" : "[4,5]") +
                  R"(,"pointPair":[)" + pairs + "]}}";
    const std::string reply = R"({"result":true,"params":{"mode":"Manual","pointGroups":[)" + groups + "]}}";
    CReqVideoJoinServerGetCalibratePoints points;
    ASSERT_EQ(0, points.Deserialize(reply.c_str(), 0));
    const tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS& out = points.GetResult();
    EXPECT_EQ(2, out.emMode);
    EXPECT_EQ(32, out.nGroupNum);
    EXPECT_EQ(128, out.stuGroups[0].nPairNum);
    EXPECT_EQ(4464, out.stuGroups[0].stuPointPairs[0][0].nx) << "the low 16 bits";
    EXPECT_EQ(0, out.stuGroups[0].stuPointPairs[1][0].nx) << "three points: skipped";
    EXPECT_EQ(5, out.stuGroups[0].nChannelIDs[1]);
    EXPECT_EQ(0, out.stuGroups[1].nChannelIDs[0]) << "three ids: none";

    ASSERT_EQ(0, points.Deserialize(R"({"result":true,"params":null})", 0));
    EXPECT_EQ(0, points.GetResult().nGroupNum);
    EXPECT_EQ(0, points.GetResult().emMode);
}

TEST(VideoJoin, CalibrationParameters)
{
    struct Case {
        int mode, groups, pairs;
        const char* filter;
    };
    const Case cases[] = {
        {1, 2, 3, R"(.params == {"mode":"Auto"})"},
        {5, 2, 3, R"(.params == {"mode":""})"},
        {2, 2, 3, R"((.params.pointGroups | length) == 2 and .params.pointGroups[1].pointSet.channelID == [1,2]
                     and (.params.pointGroups[0].pointSet.pointPair | length) == 3
                     and .params.pointGroups[0].pointSet.pointPair[0] == [[0,0],[3,-4]])"},
        // Counts beyond the arrays are cut to them.
        {2, 40, 300, R"((.params.pointGroups | length) == 32 and (.params.pointGroups[31].pointSet.pointPair | length) == 128)"},
    };
    for (const Case& c : cases) {
        CReqVideoJoinServerCalibrate request;
        request.SetRequestInfo({9, 0x143, 6}, *calibration(c.mode, c.groups, c.pairs));
        const std::string text = disptest::textOf(request);
        EXPECT_TRUE(jqHolds(text, c.filter)) << text;
    }
}

TEST(VideoJoin, CalibrateOnTheServiceObject)
{
    OnStandIn d;
    d.script.offer({"VideoJoinServer.factory.instance", "VideoJoinServer.destroy", "VideoJoinServer.calibrate",
                    "VideoJoinServer.getJoinStatus"});
    d.script.answerJson("VideoJoinServer.factory.instance", R"({"result":33})");
    d.script.answerJson("VideoJoinServer.calibrate", R"({"result":true})");
    d.script.answerJson("VideoJoinServer.getJoinStatus", R"({"result":true,"params":{"JoinStatus":"Finish"}})");
    d.script.answerJson("VideoJoinServer.destroy", R"({"result":true})");
    d.script.start();
    tagNET_OUT_VIDEOJOIN_CALIBRATE none{sizeof none};
    ASSERT_EQ(0, OperateVideoJoin(d.manager, d.login(), 2, calibration(1, 0, 0).get(), &none, 5000));
    const auto sent = d.script.sentOf("VideoJoinServer.calibrate");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteText(sent[0].first),
                                        R"({"method":"VideoJoinServer.calibrate","object":33,"params":{"mode":"Auto"}})"));
    tagNET_IN_VIDEOJOIN_GET_STATUS in{sizeof in};
    tagNET_OUT_VIDEOJOIN_GET_STATUS status{sizeof status, -1};
    ASSERT_EQ(0, OperateVideoJoin(d.manager, d.login(), 0, &in, &status, 5000));
    EXPECT_EQ(3, status.emJoinStatus);
    EXPECT_EQ(static_cast<int>(0x80000007), OperateVideoJoin(d.manager, d.login(), 3, &in, &status, 5000));
    EXPECT_EQ(2u, d.sentAtLeast("VideoJoinServer.destroy", 2));
}

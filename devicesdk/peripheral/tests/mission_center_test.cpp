// The mission centre: attach and add texts as jq reads them, and the
// self-check report read from pushes written by python3.
#include <gtest/gtest.h>

#include <string>

#include "PeripheralTestSupport.h"
#include "peripheral/MissionCenterRequests.h"
#include "peripheral/PeripheralObjects.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using namespace peripheraltest;

namespace {

std::string pushMission(const std::string& info, const std::string& method = "client.notifyMission")
{
    return "{'method': '" + method + "', 'params': {'info': " + info + "}}";
}

} // namespace

TEST(MissionCenter, TextsFollowTheParamsLists)
{
    CReqMissionAttach attach;
    attach.SetRequestInfo(publicParam(5), 1, 4000000000u);
    EXPECT_TRUE(jqRequestIs(textOf(attach), R"({"method":"MissionCenter.attach","object":5,
        "params":{"mission":"SelfCheck","proc":4000000000}})"));
    CReqMissionAttach other;
    other.SetRequestInfo(publicParam(5), 2, 1);
    EXPECT_EQ("", textOf(other));

    static tagNET_IN_ADD_MISSION in{};
    in.dwSize = sizeof in;
    strcpy(in.szTitle, "t");
    strcpy(in.szComment, "short");
    strcpy(in.szCommentEx, "long comment");
    in.bCommentEx = 1;
    in.emFeedBack = 1;
    in.nChannelNum = 20;
    for (int i = 0; i < 16; ++i) in.nChannels[i] = i;
    CReqMissionAdd add;
    add.SetRequestInfo(publicParam(5), in);
    EXPECT_TRUE(jqHolds(textOf(add), ".params.mission | .Comment == \"long comment\" and .FeedBack == \"Yes\" and "
                                     "(.Channel | length) == 16"));
    in.nChannelNum = 0;
    in.bCommentEx = 0;
    in.emFeedBack = 2;
    CReqMissionAdd none;
    none.SetRequestInfo(publicParam(5), in);
    EXPECT_TRUE(jqHolds(textOf(none), ".params.mission | .Channel == null and .Comment == \"short\" and .FeedBack == \"No\""));
    CReqMissionCenterInstance instance;
    EXPECT_TRUE(jqRequestIs(textOf(instance), R"({"method":"MissionCenter.factory.instance","params":null})"));
}

TEST(MissionCenter, ReportsClampWhatTheDeviceSends)
{
    CReqMissionAttach reply;
    reply.SetRequestInfo(publicParam(), 1, 1);
    EXPECT_EQ(0, readPython(reply, "{'result': True, 'params': {'SID': 77}}"));
    EXPECT_EQ(0, reply.GetRespondTpye());
    EXPECT_EQ(77u, reply.GetSID());

    const std::string disk = "{'State': 'err', 'Capacity': 1.5, 'Partitions': " +
                             listOf("{'State': 'ERR', 'Total': 2.0}", 40) + "}";
    CReqMissionAttach report;
    report.SetRequestInfo(publicParam(), 1, 1);
    ASSERT_EQ(0, readPython(report, pushMission("{'HDDState': " + listOf(disk, 300) + ", 'ConnState': 1, 'ICCID': '" +
                                         std::string(40, '9') + "', 'ChannelState': [{'RecState': 1}, {}],"
                                         " 'Caps': {'TimerSnap': 1, 'TeleUpgrade': 2}}",
                                         "CLIENT.NOTIFYMISSION")));
    EXPECT_EQ(1, report.GetRespondTpye());
    const __NET_SELFCHECK_INFO* info = report.GetMissionInfo(1);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(256, info->nHDDNum);
    EXPECT_EQ(32, info->stuHDDStates[255].nPartitionNum);
    EXPECT_EQ(1, info->stuHDDStates[0].emState);
    EXPECT_EQ(1, info->stuHDDStates[0].stuPartitions[31].emState);
    EXPECT_EQ(2, info->emConnState);
    EXPECT_EQ(1, info->emHomeState);
    EXPECT_EQ(15u, strlen(info->szICCID));
    EXPECT_EQ(40u, strlen(info->szICCIDEx));
    EXPECT_EQ(2, info->nChannelNum);
    EXPECT_EQ(1, info->pstuChannelStates[0].byRecState);
    EXPECT_EQ(1, info->bTimerSnap);
    EXPECT_EQ(0, info->bTeleUpgrade);
    EXPECT_EQ(nullptr, report.GetMissionInfo(2));

    CReqMissionAttach five;
    five.SetRequestInfo(publicParam(), 1, 1);
    ASSERT_EQ(0, readPython(five, pushMission("{'ConnState': 5}")));
    EXPECT_EQ(0, five.GetMissionInfo(1)->emConnState);

    CReqMissionAttach otherType;
    otherType.SetRequestInfo(publicParam(), 2, 1);
    EXPECT_EQ(0, readPython(otherType, pushMission("{'ConnState': 1}")));
    EXPECT_EQ(nullptr, otherType.GetMissionInfo(2));
    EXPECT_EQ(nullptr, otherType.GetMissionInfo(1));

    CReqMissionAttach wrong;
    EXPECT_EQ(kUnusable, readPython(wrong, pushMission("{}", "client.notifyMissions")));
}

TEST(MissionCenter, CallersChannelArrayIsNotOverrun)
{
    tagNET_CHANNEL_STATE states[2] = {};
    __NET_SELFCHECK_INFO* info = new __NET_SELFCHECK_INFO();
    info->pstuChannelStates = states;
    info->nMaxChannelNum = 2;
    const std::string json = devsdktest::pythonJson("{'ChannelState': " + listOf("{'VideoInState': 3}", 5) + "}");
    DuzADE::Json::Value value;
    ASSERT_TRUE(DuzADE::Json::ReadText(json.data(), json.size(), value));
    EXPECT_TRUE(CReqMissionAttach::ParseSelfCheckInfo(value, info));
    EXPECT_EQ(2, info->nChannelNum);
    EXPECT_EQ(3, states[1].byVideoInState);
    EXPECT_EQ(states, info->pstuChannelStates);
    delete info;
    EXPECT_FALSE(CReqMissionAttach::ParseSelfCheckInfo(value, nullptr));
}

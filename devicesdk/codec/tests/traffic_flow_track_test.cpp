// Flow statistics and scene tracking: tables back byte for byte, the extra
// channel array, the lower alarm's six sections a day, the detect line, and
// the versioned copy bounded by the caller's nested sizes.
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/IntelliTrackScene.h"
#include "codec/TrafficFlowStat.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;
using DuzADE::Json::Value;

std::string settled(const char* name, const std::string& table, void* record, unsigned size)
{
    EXPECT_EQ(parse(name, reply(table), record, size), 1) << table;
    return pack(name, record, size, 1 << 20);
}

const char* const kFlowChannel =
    "{\"Enable\":true,\"PresetID\":3,\"StatName\":\"east gate\",\"DetectRegion\":[[0,0],[8191,0],[8191,8191]],"
    "\"DetectLine\":[[10,20],[30,40]],"
    "\"FlowUpperAlarm\":{\"Enable\":true,\"Delay\":5,\"Period\":60,\"Limit\":300,\"Restore\":250,\"Interval\":30,"
    "\"ReportTimes\":3,\"EventHandler\":{\"TimeSection\":[[\"1 00:00:00-23:59:59\",\"0 00:00:00-00:00:00\","
    "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\","
    "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"1 22:00:00-23:00:00\"]]}},"
    "\"FlowLowerAlarm\":{\"Enable\":false,\"Limit\":10,\"EventHandler\":{\"TimeSection\":[[\"1 00:00:00-01:00:00\","
    "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\","
    "\"0 00:00:00-00:00:00\",\"1 06:00:00-07:00:00\"]]}}}";

TEST(TrafficFlowStat, TablePacksBackAndExtraChannels)
{
    auto info = std::make_unique<tagCFG_TRAFFIC_FLOWSTAT_INFO>();
    std::vector<tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL> extra(2);
    info->nMaxExtraChnl = 2;
    info->pstuExtraChnl = extra.data();
    const std::string table = "{\"Period\":15,\"Config\":" + codectest::arrayOf(kFlowChannel, 12) + "}";
    const std::string first = settled("TrafficFlowStat", table, info.get(), sizeof *info);
    EXPECT_EQ(info->nTrafficFlowStatNum, 8);
    EXPECT_EQ(info->nRetExtraChnl, 2);
    EXPECT_STREQ(extra[1].szName, "east gate");
    const auto& upper = info->stuTrafficFlowChnl[0].stuAlarmUpperInfo;
    EXPECT_EQ(upper.stCurrentTimeSection[0][9].nBeginHour, 22);
    EXPECT_EQ(info->stuTrafficFlowChnl[0].stuAlarmLowInfo.stCurrentTimeSection[0][6].nBeginHour, 0); // six a day
    EXPECT_EQ(info->stuTrafficFlowChnl[0].nDetectRegionPoint, 3);
    EXPECT_EQ(info->stuTrafficFlowChnl[0].stuDetectLine[1].nY, 40);

    // Once read the text is stable: it packs back to itself byte for byte.
    auto again = std::make_unique<tagCFG_TRAFFIC_FLOWSTAT_INFO>();
    std::vector<tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL> extraAgain(2);
    again->nMaxExtraChnl = 2;
    again->pstuExtraChnl = extraAgain.data();
    EXPECT_EQ(settled("TrafficFlowStat", first, again.get(), sizeof *again), first);
    EXPECT_TRUE(codectest::jqAccepts(first));
    const Value root = codectest::jsonOf(first);
    EXPECT_EQ(root["Config"].size(), 10u);
    const Value& lowerDays = root["Config"][0u]["FlowLowerAlarm"]["EventHandler"]["TimeSection"];
    EXPECT_EQ(lowerDays[6u].size(), 10u);
    EXPECT_EQ(lowerDays[0u][6u].asString(), "0 00:00:00-00:00:00");

    // A capacity with no array behind it is refused; no capacity keeps the count.
    auto bare = std::make_unique<tagCFG_TRAFFIC_FLOWSTAT_INFO>();
    bare->nMaxExtraChnl = 3;
    EXPECT_FALSE(parse("TrafficFlowStat", reply(table), bare.get(), sizeof *bare));
    bare->nMaxExtraChnl = 0;
    bare->nRetExtraChnl = 7;
    EXPECT_TRUE(parse("TrafficFlowStat", reply(table), bare.get(), sizeof *bare));
    EXPECT_EQ(bare->nRetExtraChnl, 7);
    EXPECT_EQ(pack("TrafficFlowStat", bare.get(), sizeof *bare), "<failed>");
}

TEST(TrafficFlowStat, PresenceFlagsAndLenientFrame)
{
    auto info = std::make_unique<tagCFG_TRAFFIC_FLOWSTAT_INFO>();
    info->nPeriod = 77;
    ASSERT_TRUE(parse("TrafficFlowStat", "{\"id\":1}", info.get(), sizeof *info));
    EXPECT_EQ(info->nPeriod, 77); // nothing to read, nothing touched
    ASSERT_TRUE(parse("TrafficFlowStat", reply("{\"Config\":[{\"PresetID\":4},{\"Enable\":false,\"DetectLine\":[]}]}"),
                      info.get(), sizeof *info));
    EXPECT_FALSE(info->stuTrafficFlowChnl[0].abEnable);
    EXPECT_EQ(info->stuTrafficFlowChnl[1].abDetectLine, 1);
    const Value root = codectest::jsonOf(pack("TrafficFlowStat", info.get(), sizeof *info, 1 << 20));
    EXPECT_TRUE(root["Config"][0u].isNull());
    EXPECT_EQ(DuzADE::Json::WriteFastText(root["Config"][1u]["DetectLine"]), "[ [ 0, 0 ], [ 0, 0 ] ]\n");
    EXPECT_FALSE(root.isMember("Period"));
    EXPECT_FALSE(parse("TrafficFlowStat", "{", info.get(), sizeof *info));
    EXPECT_FALSE(parse("TrafficFlowStat", reply("{}"), info.get(), sizeof *info - 1));
}

const std::string kTrackTable =
    "{ \"Category\" : \"hall\", \"Enable\" : true, \"FullScene\" : { \"AlarmDelay\" : 4, \"Duration\" : 30, "
    "\"PresetID\" : 9 }, \"IdleDelay\" : 120, \"MaxZoom\" : 2.500000000000000, \"CameraHeight\" : 3.250000000000000, "
    "\"MultiScene\" : { \"AlarmDelay\" : 6, \"PriorMode\" : \"Switch\", \"TourPath\" : [ { \"Duration\" : 15, "
    "\"PresetID\" : 1 }, { \"Duration\" : 20, \"PresetID\" : 2 } ] }, \"Scene\" : [ { \"Direction\" : "
    "\"NorthToSouth\", \"Duration\" : 12, \"MaxZoom\" : 1.500000000000000, \"Name\" : \"podium\", \"PositionLimit\" : "
    "{ \"Bottom\" : -10, \"Enable\" : true, \"Left\" : 5, \"Right\" : 95, \"Top\" : 80, \"Type\" : 1 }, "
    "\"PresetID\" : 7, \"Regression\" : 1 } ], \"SingleScene\" : { \"AlarmDelay\" : 2, \"PresetID\" : 5 }, "
    "\"TrackMode\" : \"Classroom\", \"Type\" : 2 }\n";

std::unique_ptr<tagCFG_INTELLITRACKSCENE_INFO> sizedTrack()
{
    auto info = std::make_unique<tagCFG_INTELLITRACKSCENE_INFO>();
    info->dwSize = sizeof *info;
    info->stuSingleScene.dwSize = sizeof info->stuSingleScene;
    info->stuMultiScene.dwSize = sizeof info->stuMultiScene;
    for (auto& tour : info->stuMultiScene.stuMultiTourPath) tour.dwSize = sizeof tour;
    info->stuFullScene.dwSize = sizeof info->stuFullScene;
    for (auto& scene : info->stuScenes) {
        scene.dwSize = sizeof scene;
        scene.stuPositionLimit.dwSize = sizeof scene.stuPositionLimit;
    }
    return info;
}

TEST(IntelliTrackScene, TablePacksBackByteForByte)
{
    // Members in byte order: "CameraHeight" sorts before "Category".
    std::string table = kTrackTable;
    const std::string height = "\"CameraHeight\" : 3.250000000000000, ";
    table.erase(table.find(height), height.size());
    table.insert(2, height);
    auto info = sizedTrack();
    unsigned retLen = 0;
    ASSERT_TRUE(parse("IntelliTrackScene", reply(table), info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    EXPECT_EQ(pack("IntelliTrackScene", info.get(), sizeof *info), table);
    EXPECT_TRUE(codectest::jqAccepts(table));
    auto again = sizedTrack();
    ASSERT_TRUE(parse("IntelliTrackScene", codectest::pythonRewritten(reply(table)), again.get(), sizeof *again));
    EXPECT_EQ(pack("IntelliTrackScene", again.get(), sizeof *again), table);
}

TEST(IntelliTrackScene, CallerSizesBoundTheCopy)
{
    auto info = std::make_unique<tagCFG_INTELLITRACKSCENE_INFO>();
    info->dwSize = sizeof *info; // nested sizes left 0
    info->stuScenes[0].nScenePresetID = 42;
    ASSERT_TRUE(parse("IntelliTrackScene", reply(kTrackTable), info.get(), sizeof *info));
    EXPECT_EQ(info->nTrackType, 2);
    EXPECT_EQ(info->stuSingleScene.nSinglePresetID, 0);
    EXPECT_EQ(info->stuScenes[0].nScenePresetID, 42);
    const Value root = codectest::jsonOf(pack("IntelliTrackScene", info.get(), sizeof *info));
    EXPECT_EQ(root["SingleScene"]["PresetID"].asInt(), 0);
    EXPECT_EQ(root["Scene"][0u]["PresetID"].asInt(), 0);

    auto lower = sizedTrack();
    ASSERT_TRUE(parse("IntelliTrackScene", reply("{\"TrackMode\":\"indoor\",\"Scene\":[]}"), lower.get(), sizeof *lower));
    EXPECT_EQ(lower->emTrackMode, EM_TRACK_MODE_UNKNOWN);
    const std::string text = pack("IntelliTrackScene", lower.get(), sizeof *lower);
    EXPECT_EQ(text.find("TrackMode"), std::string::npos);
    EXPECT_NE(text.find("\"Scene\" : [  ]"), std::string::npos) << text;
    EXPECT_FALSE(parse("IntelliTrackScene", reply("{}"), lower.get(), sizeof *lower - 1));
}

} // namespace

// The traffic global configuration: a table holding every member packs back
// to the compact text Python renders from it, the members the two
// directions treat unlike, and the event-type tables' edge cases.
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "TrafficGlobalTable.h"
#include "codec/TrafficGlobal.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;
using DuzADE::Json::Value;

// The packers' compact form (spaces inside brackets and around colons,
// members in byte order, a closing line feed) rendered by Python.
std::string pythonCompact(const std::string& json)
{
    return codectest::runTool(
        "python3 -c '\n"
        "import json,sys\n"
        "def w(v):\n"
        "    if isinstance(v, dict): return \"{ \" + \", \".join(json.dumps(k) + \" : \" + w(v[k]) for k in sorted(v)) + \" }\"\n"
        "    if isinstance(v, list): return \"[ \" + \", \".join(w(x) for x in v) + \" ]\"\n"
        "    return json.dumps(v).replace(\"/\", \"\\\\/\")\n"
        "print(w(json.load(sys.stdin)))'",
        json);
}

using trafficglobal::fullTable;

std::unique_ptr<CFG_TRAFFICGLOBAL_INFO> parsedGlobal(const std::string& table)
{
    auto info = std::make_unique<CFG_TRAFFICGLOBAL_INFO>();
    EXPECT_EQ(parse("TrafficGlobal", reply(table), info.get(), sizeof *info), 1) << table;
    return info;
}

std::string packedGlobal(const CFG_TRAFFICGLOBAL_INFO& info)
{
    return pack("TrafficGlobal", &info, sizeof info, 1 << 20);
}

TEST(TrafficGlobal, FullTablePacksBackToItsCompactText)
{
    const std::string compact = pythonCompact(fullTable());
    ASSERT_FALSE(compact.empty());
    EXPECT_TRUE(codectest::jqAccepts(compact));
    auto info = parsedGlobal(compact);
    EXPECT_EQ(packedGlobal(*info), compact);
    // The same table in Python's own layout reads alike.
    auto again = parsedGlobal(codectest::pythonRewritten(fullTable()));
    EXPECT_EQ(packedGlobal(*again), compact);
    EXPECT_EQ(info->emTransferPolicy, EM_TRAFFIC_TRANSFER_SEQUENCE);
    EXPECT_EQ(info->stMixMode.stLaneCheckInfo[1].emStandUpDetection, 1);
    EXPECT_EQ(info->stMixMode.stCheckInfo.emTrafficGate, 1);
    EXPECT_EQ(info->stViolationTimeSchedule.stVehicleOnSchoolBus.stTimeSection[6][5].nEndSec, 59);
    EXPECT_EQ(info->stPeriodOfValidity[1].dwYear, 2026u);
    const unsigned size = static_cast<unsigned>(compact.size());
    EXPECT_EQ(pack("TrafficGlobal", info.get(), sizeof *info, size), "<failed>");
}

TEST(TrafficGlobal, ParkingSpaceCodesSurviveReadModifyWrite)
{
    auto info = parsedGlobal("{\"ViolationCode\":{\"ParkingSpaceParking\":\"1219\",\"ParkingSpaceParkingDesc\":\"taken\","
                       "\"ParkingSpaceNoParking\":\"1220\",\"ParkingSpaceNoParkingDesc\":\"free\"}}");
    EXPECT_STREQ(info->stViolationCode.szParkingSpaceParking, "1219");
    EXPECT_STREQ(info->stViolationCode.szParkingSpaceNoParkingDesc, "free");
    const std::string text = packedGlobal(*info);
    EXPECT_NE(text.find("\"ParkingSpaceNoParking\" : \"1220\", \"ParkingSpaceNoParkingDesc\" : \"free\", "
                        "\"ParkingSpaceParking\" : \"1219\", \"ParkingSpaceParkingDesc\" : \"taken\""),
              std::string::npos)
        << text;
}

TEST(TrafficGlobal, MembersReadAndWrittenUnlike)
{
    // Codes: cut to 15 characters, booleans as their word, numbers empty;
    // descriptions only from strings.
    auto info = parsedGlobal("{\"ViolationCode\":{\"Retrograde\":\"12345678901234567890\",\"Jam\":true,\"JamDesc\":5,"
                       "\"WithoutSafeBelt\":false,"
                       "\"OverSpeedConfig\":[{\"SpeedingPercentage\":[10]},{},{},{},{},{},{}]},"
                       "\"Priority\":{\"a\":1},\"TransferPolicy\":\"sequencepriority\","
                       "\"Calibration\":{\"PeriodOfValidity\":[\"2024-01-01 00:00:00\"]},\"VideoNamingFormat\":{\"Format\":\"v\"}}");
    EXPECT_STREQ(info->stViolationCode.szRetrograde, "123456789012345");
    EXPECT_STREQ(info->stViolationCode.szJam, "true");
    EXPECT_STREQ(info->stViolationCode.szJamDesc, "");
    EXPECT_STREQ(info->stViolationCode.szWithoutSafeBelt, ""); // a converted code takes strings only
    EXPECT_EQ(info->stViolationCode.stOverSpeedConfig[0].nSpeedingPercentage[0], 10);
    EXPECT_EQ(info->stViolationCode.stOverSpeedConfig[0].nSpeedingPercentage[1], 0);
    EXPECT_EQ(info->bHasPriority, 0);
    EXPECT_EQ(info->emTransferPolicy, EM_TRAFFIC_TRANSFER_SEQUENCE);
    EXPECT_EQ(info->stPeriodOfValidity[0].nStructSize, 0);
    EXPECT_STREQ(info->szVideoNamingFormat, "v");
    EXPECT_EQ(info->bHasNamingFormat, 0);
    const std::string text = packedGlobal(*info);
    EXPECT_NE(text.find("\"PeriodOfValidity\" : [ null, null ]"), std::string::npos) << text;

    // Tiers pack as adjacent bands from the lower bounds; the stored upper
    // bounds are not sent.
    auto tiers = std::make_unique<CFG_TRAFFICGLOBAL_INFO>();
    const int lower[] = {10, 30, 0, 50, 70};
    for (int i = 0; i < 5; ++i) {
        tiers->stViolationCode.stUnderSpeedConfig[i].nSpeedingPercentage[0] = lower[i];
        tiers->stViolationCode.stUnderSpeedConfig[i].nSpeedingPercentage[1] = 99;
    }
    tiers->bHasTransferPolicy = 1;
    tiers->bHasPriority = 1;
    const Value root = codectest::jsonOf(packedGlobal(*tiers));
    EXPECT_EQ(DuzADE::Json::WriteFastText(root["ViolationCode"]["UnderSpeedConfig"]),
              "[ { \"Code\" : \"\", \"Description\" : \"\", \"SpeedingPercentage\" : [ 10, 30 ] }, { \"Code\" : \"\", "
              "\"Description\" : \"\", \"SpeedingPercentage\" : [ 30, -1 ] } ]\n");
    EXPECT_FALSE(root.isMember("TransferPolicy"));
    EXPECT_FALSE(root.isMember("Priority"));
    // A zeroed structure: the codes, their tiers and the red list, nothing else.
    const auto zero = std::make_unique<CFG_TRAFFICGLOBAL_INFO>();
    EXPECT_EQ(codectest::jsonOf(packedGlobal(*zero)).getMemberNames(), (std::vector<std::string>{"EnableRedList", "ViolationCode"}));

    std::string priorities = "[";
    for (int i = 0; i < 300; ++i) priorities += std::string(i ? "," : "") + "\"p" + std::to_string(i) + "\"";
    auto many = parsedGlobal("{\"Priority\":" + priorities + "]}");
    EXPECT_EQ(many->nPriorityNum, 256);
    EXPECT_STREQ(many->szPriority[255], "p255");

    auto empty = parsedGlobal("{}");
    EXPECT_EQ(empty->bEnableRedList, 0);
    EXPECT_EQ(empty->bHasMixMode, 0);
    auto out = std::make_unique<CFG_TRAFFICGLOBAL_INFO>();
    EXPECT_FALSE(parse("TrafficGlobal", "{\"params\":{}}", out.get(), sizeof *out));
    EXPECT_FALSE(parse("TrafficGlobal", reply("{}"), out.get(), sizeof *out - 1));
}

TEST(TrafficEventChecks, ValuesLanesAndSchedules)
{
    // Check values map the device's 0 and 1; other numbers keep only the flag.
    tagTrafficEventCheckInfo check{};
    ParseCheckInfo(codectest::jsonOf("{\"TrafficGate\":1,\"TrafficJam\":0,\"TrafficIdle\":5,\"StandUpDetection\":1}"),
                   &check);
    EXPECT_EQ(check.emTrafficGate, 2);
    EXPECT_EQ(check.emTrafficJam, 1);
    EXPECT_EQ(check.bHasTrafficIdle, 1);
    EXPECT_EQ(check.emTrafficIdle, 0);
    EXPECT_EQ(check.emStandUpDetection, 2);
    Value written;
    PacketCheckInfo(written, &check);
    EXPECT_EQ(DuzADE::Json::WriteFastText(written),
              "{ \"StandUpDetection\" : 1, \"TrafficGate\" : 1, \"TrafficJam\" : 0 }\n");

    // The mask and schedule tables know no "StandUpDetection".
    tagTrafficEventCheckMask mask{};
    EXPECT_EQ(ParseCheckMask(codectest::jsonOf("{\"StandUpDetection\":3,\"TrafficGate\":-1}"), &mask), 1);
    Value maskJson;
    PacketCheckMask(maskJson, &mask);
    EXPECT_EQ(DuzADE::Json::WriteFastText(maskJson), "{ \"TrafficGate\" : -1 }\n");
    EXPECT_EQ(ParseCheckMask(Value(), nullptr), 0);

    auto mix = std::make_unique<tagMIX_MODE_CONFIG>();
    ASSERT_EQ(ParseMixModeConfig(codectest::jsonOf("{\"Lane\":" + codectest::arrayOf("{\"TrafficGate\":1}", 40) + "}"),
                                 mix.get()),
              1);
    EXPECT_EQ(mix->nLaneNum, 40);
    Value mixJson;
    PacketMixModeConfig(mixJson, mix.get());
    EXPECT_EQ(mixJson["Lane"].size(), 32u);
    auto objectLanes = std::make_unique<tagMIX_MODE_CONFIG>();
    ParseMixModeConfig(codectest::jsonOf("{\"Lane\":{\"TrafficGate\":1},\"TrafficJam\":1}"), objectLanes.get());
    EXPECT_EQ(objectLanes->nLaneNum, 0);
    EXPECT_EQ(objectLanes->stCheckInfo.emTrafficJam, 2);
    EXPECT_EQ(ParseMixModeConfig(Value(), objectLanes.get()), 0);

    // Eight day rows fill seven, eight sections fill six, a number is skipped.
    tagTimeScheduleInfo schedule{};
    const std::string day = "[5,\"1 01:00:00-02:00:00\",\"1 01:00:00-02:00:00\",\"1 01:00:00-02:00:00\","
                            "\"1 01:00:00-02:00:00\",\"1 01:00:00-02:00:00\",\"1 03:00:00-04:00:00\"]";
    ASSERT_EQ(GetTrafficTimeSchedule(codectest::jsonOf("{\"TimeSchedule\":" + codectest::arrayOf(day, 8) + "}"),
                                     &schedule),
              1);
    EXPECT_EQ(schedule.stTimeSection[0][0].dwRecordMask, 0);
    EXPECT_EQ(schedule.stTimeSection[6][5].nBeginHour, 1);
    EXPECT_EQ(GetTrafficTimeSchedule(Value(), &schedule), 0);
    tagTimeScheduleInfo zero{};
    Value zeroJson;
    SetTrafficTimeSchedule(zeroJson, &zero);
    EXPECT_EQ(DuzADE::Json::WriteFastText(zeroJson),
              "{ \"Enable\" : false, \"TimeSchedule\" : " + codectest::zeroSectionRows() + " }\n");
}

} // namespace

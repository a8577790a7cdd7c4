// Every row of the rule table: a zeroed structure packs and parses back to
// the same record, of the size the device's table gives its code; sister
// types convert exactly as the type that owns their structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AnalyseRuleTable.h"
#include "RuleTypeFixture.h"
#include "Utils/NameTables.h"

namespace {

using ruletest::RuleSet;

TEST(RuleTypesWalk, EveryRowPacksAZeroedRecordAndReadsItBack)
{
    size_t count = 0;
    const AnalyseRuleRow* rows = ruletable::rows(count);
    ASSERT_EQ(count, 77u);
    for (size_t i = 0; i < count; ++i) {
        const unsigned int code = rows[i].code;
        const int size = static_cast<int>(GetAlarmTypeSize(code));
        ASSERT_GT(size, 0) << code;
        RuleSet set(sizeof(tagCFG_RULE_INFO) + size);
        std::fill(set.buffer.begin(), set.buffer.end(), 0);
        tagCFG_RULE_INFO header{};
        header.dwRuleType = code;
        header.nRuleStructSize = size;
        memcpy(set.buffer.data(), &header, sizeof header);
        set.info.nRuleCount = 1;
        const std::string text = codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info, 1 << 20);
        ASSERT_NE(text, "<failed>") << code;

        RuleSet back(static_cast<size_t>(GetRuleBufSize(codectest::jsonOf(text))));
        ASSERT_EQ(back.buffer.size(), set.buffer.size()) << code << " " << text;
        ASSERT_EQ(codectest::parse("VideoAnalyseRule", codectest::reply(text), &back.info, sizeof back.info), 1)
            << text;
        EXPECT_EQ(back.header(0).nRuleStructSize, size) << code;
        // Reading an event handler marks its members as given: those flags
        // are the only bytes the text adds to a zeroed record.
        const auto set0 = std::find_if(back.buffer.begin() + sizeof(tagCFG_RULE_INFO), back.buffer.end(),
                                       [](char c) { return c != 0; });
        const auto rest = std::find_if(std::min(set0 + sizeof(tagCFG_ALARM_MSG_HANDLE), back.buffer.end()),
                                       back.buffer.end(), [](char c) { return c != 0; });
        EXPECT_EQ(rest, back.buffer.end()) << code << " sets byte " << (rest - back.buffer.begin()) << ": " << text;
        EXPECT_TRUE(std::equal(back.buffer.begin(), back.buffer.begin() + sizeof(tagCFG_RULE_INFO),
                               set.buffer.begin()));
        // From there the record and its text are a fixed point.
        const std::string settled = codectest::pack("VideoAnalyseRule", &back.info, sizeof back.info, 1 << 20);
        RuleSet again(back.buffer.size());
        ASSERT_EQ(codectest::parse("VideoAnalyseRule", codectest::reply(settled), &again.info, sizeof again.info), 1);
        EXPECT_EQ(again.buffer, back.buffer) << code;
        EXPECT_EQ(codectest::pack("VideoAnalyseRule", &again.info, sizeof again.info, 1 << 20), settled) << code;
    }
}

struct Sisters {
    const char* sister;
    const char* owner;
    const char* config;
    const char* extra;
};

// Each sister with a "Config" that sets every member of its structure.
const Sisters kSisters[] = {
    {"SmokeDetection", "FireDetection", R"({"DetectRegion":[[1,2]],"MinDuration":3,"Sensitivity":4})", ""},
    {"TailDetection", "Preservation", R"({"DetectRegion":[[1,2]],"MinDuration":3})", ""},
    {"ElectroSparkDetection", "Preservation", R"({"DetectRegion":[[1,2]],"MinDuration":3})", ""},
    {"WanderDetection", "StayDetection",
     R"({"DetectRegion":[[1,2]],"MinDuration":3,"TriggerPosition":["Center"],"TriggerTargetsNumber":2,
         "ReportInterval":5,"SizeFilter":{"BySize":false},"TrackDuration":6})", R"(,"TrackEnable":true)"},
    {"TakenAwayDetection", "LeftDetection",
     R"({"DetectRegion":[[1,2]],"MinDuration":3,"TriggerPosition":["Center"],"SizeFilter":{},"TrackDuration":6})", ""},
    {"ParkingDetection", "LeftDetection", R"({"DetectRegion":[[1,2]],"MinDuration":3,"TrackDuration":6})", ""},
    {"ManNumDetection", "ManStandDetection",
     R"({"DetectLine":[[1,2]],"DetectRegion":[[3,4]],"Threshold":5,"Sensitivity":6,"MaxHeight":7,"MinHeight":8})", ""},
    {"NearDistanceDetection", "ManStandDetection", R"({"DetectLine":[[1,2]],"Threshold":5,"DetectType":1})", ""},
    {"StereoNumberStat", "ManStandDetection", R"({"DetectRegion":[[3,4]],"MaxHeight":7})", ""},
    {"TrafficPedestrianRunRedLight", "TrafficRunRedLight",
     R"({"LaneNumber":1,"Direction":2,"PreLine":[[1,2]],"MiddleLine":[[3,4]],"PostLine":[[5,6]]})", ""},
    {"TrafficUnderSpeed", "TrafficOverSpeed", R"({"LaneNumber":1,"SpeedLimit":[20,80],"MinDuration":3})", ""},
    {"TrafficIdle", "TrafficJam",
     R"({"LaneNumber":1,"Delay":2,"Interval":3,"ReportTimes":4,"JamLineMargin":5,"DetectRegion":[[1,2]]})", ""},
    {"TrafficDriverCalling", "TrafficDriverSmoking", R"({"LaneNumber":3})", ""},
    {"TrafficThrow", "TrafficPedestrain", R"({"LaneNumber":1,"MinDuration":2,"DetectRegion":[[1,2]]})", ""},
};

const char* const kWrongRouteSisters[] = {"TrafficCrossLane", "TrafficOverLine", "TrafficTurnLeft",
                                          "TrafficTurnRight", "TrafficYellowInRoute", "TrafficVehicleInRoute",
                                          "TrafficBacking"};

// The record of one rule, and its packed text with the type named "?".
struct Converted {
    std::vector<char> structure;
    std::string untyped;
};

Converted convert(const std::string& type, const std::string& config, const std::string& extra)
{
    const std::string text = R"([{"Type":")" + type + R"(","Name":"n","Enable":true)" + extra + R"(,"Config":)" +
                             config + "}]";
    RuleSet set(static_cast<size_t>(GetRuleBufSize(codectest::jsonOf(text))));
    EXPECT_EQ(ParseRuleInfo(codectest::jsonOf(text), set.info), 1) << text;
    Converted out;
    out.structure.assign(set.buffer.begin() + sizeof(tagCFG_RULE_INFO), set.buffer.end());
    std::string packed = codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info, 1 << 20);
    const std::string typed = "\"Type\" : \"" + type + "\"";
    const size_t at = packed.find(typed);
    EXPECT_NE(at, std::string::npos) << packed;
    if (at != std::string::npos) packed.replace(at, typed.size(), "\"Type\" : \"?\"");
    out.untyped = packed;
    return out;
}

TEST(RuleTypesWalk, SistersFillTheOwnersStructureAndPackTheSameButForTheType)
{
    std::vector<Sisters> all(std::begin(kSisters), std::end(kSisters));
    for (const char* sister : kWrongRouteSisters)
        all.push_back({sister, "TrafficWrongRoute",
                       R"({"LaneNumber":1,"Sensitivity":300,"DetectRegion":[[1,2],[3,4]],"Direction":[[5,6],[7,8]]})",
                       R"(,"TrackEnable":true)"});
    for (const Sisters& s : all) {
        const Converted sister = convert(s.sister, s.config, s.extra);
        const Converted owner = convert(s.owner, s.config, s.extra);
        EXPECT_EQ(sister.structure, owner.structure) << s.sister;
        // Only counting people writes its detect type.
        if (std::string(s.sister) != "ManNumDetection") {
            EXPECT_EQ(sister.untyped, owner.untyped) << s.sister;
        }
    }
}

} // namespace

// The crossing rule types end to end, and the common rule fields they carry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "RuleCommon.h"
#include "RuleTestSupport.h"
#include "codec/AnalyseRules.h"

namespace {

using codectest::jsonOf;
using ruletest::RuleSet;
using ruletest::sectionRows;

// Drives the four crossing rule types through the codec in both directions and pins what happens
// at the limits of their members. Whole-text tests go through the "VideoAnalyseRule" command with
// a RuleSet sized by GetRuleBufSize; the edge cases parse one rule with ParseRuleInfo and pass its
// record to PacketAnalyseRuleDetail under a numeric rule code. The last argument of that call
// decides whether "EventHandler" is written. The common fields are tested apart, through
// ParseAnalyseRuleGeneral and PacketAnalyseRuleGeneral. The handler text built here is part of a
// byte comparison, so its spacing and member order matter.
std::string handler(const std::string& first = "0 00:00:00-00:00:00")
{
    return "{ \"AlarmOutEnable\" : false, \"RecordEnable\" : false, \"TimeSection\" : " + sectionRows(first) + " }";
}

// Every member of the four crossing types, as the packer writes it.
std::string fourRules()
{
    // The same text is input and expected output, so every space counts, members stand in
    // ascending name order and fractions carry sixteen significant digits, as in
    // 0.5000000000000000 and 2.500000000000000. Null and absent are different results: the fence
    // rule has a null "SizeFilter" but no "ObjectTypes" at all. The ids 0 and 255 and the preset
    // -1 cover the ends of the byte and a signed value.
    return "[ { \"Class\" : \"Normal\", \"Config\" : { \"DetectLine\" : [ [ 1, 2 ], [ 3, 4 ] ], \"Direction\" : "
           "\"RightToLeft\", \"SizeFilter\" : { \"AreaCalibrateBoxs\" : null, \"ByArea\" : true, \"CalibrateBoxs\" : "
           "[ { \"CenterPoint\" : [ 5, 6 ], \"Ratio\" : 0.5000000000000000 } ], \"MaxArea\" : 2.500000000000000, "
           "\"MeasureMode\" : \"Metric\", \"MinSize\" : [ 1.500000000000000, 2.500000000000000 ], "
           "\"RatioCalibrateBoxs\" : null, \"Type\" : \"ByArea\" }, \"TrackDuration\" : 7, \"TriggerPosition\" : "
           "[ \"Center\", \"BottomCenter\" ] }, \"Enable\" : true, \"EventHandler\" : " +
           handler("1 08:00:00-18:00:00") +
           ", \"Id\" : 3, \"Name\" : \"Gate\", \"ObjectTypes\" : [ \"Human\", \"Vehicle\" ], \"PtzPresetId\" : 2, "
           "\"TrackEnable\" : true, \"Type\" : \"CrossLineDetection\" }, "
           "{ \"Class\" : \"Traffic\", \"Config\" : { \"Direction\" : \"Both\", \"DownstairsLine\" : [ [ 7, 8 ] ], "
           "\"SizeFilter\" : null, \"TrackDuration\" : 0, \"TriggerPosition\" : null, \"UpstairsLine\" : [ [ 9, 10 ], "
           "[ 11, 12 ] ] }, \"Enable\" : false, \"EventHandler\" : " +
           handler() +
           ", \"Id\" : 255, \"Name\" : \"Fence\", \"PtzPresetId\" : 0, \"TrackEnable\" : false, \"Type\" : "
           "\"CrossFenceDetection\" }, "
           "{ \"Class\" : \"\", \"Config\" : { \"Action\" : [ \"Appear\", \"Cross\" ], \"DetectRegion\" : [ [ 0, 0 ], "
           "[ 100, 0 ], [ 100, 100 ] ], \"Direction\" : \"Leave\", \"MaxTargets\" : 9, \"MinDuration\" : 4, "
           "\"MinTargets\" : 1, \"ReportInterval\" : 30, \"SizeFilter\" : null, \"TrackDuration\" : 5 }, \"Enable\" : "
           "true, \"EventHandler\" : " +
           handler() +
           ", \"Id\" : 0, \"Name\" : \"Yard\", \"PtzPresetId\" : -1, \"TrackEnable\" : false, \"Type\" : "
           "\"CrossRegionDetection\" }, "
           "{ \"Class\" : \"StereoVision\", \"Config\" : { \"DetectLine\" : [ [ 13, 14 ], [ 15, 16 ] ], \"SizeFilter\" "
           ": { \"AreaCalibrateBoxs\" : null, \"BySize\" : false, \"CalibrateBoxs\" : null, \"RatioCalibrateBoxs\" : "
           "null } }, \"Enable\" : true, \"EventHandler\" : " +
           handler() + ", \"Id\" : 12, \"Name\" : \"Wall\", \"PtzPresetId\" : 0, \"Type\" : \"ClimbDetection\" } ]\n";
}

// The text parsed into a rule set of its size and packed again.
std::string crossingRoundTrip(const std::string& rules)
{
    RuleSet set(static_cast<size_t>(GetRuleBufSize(jsonOf(rules))));
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed parse comes
    // back as a marker text. It can never equal a rule array, so the caller's comparison fails and
    // shows it.
    if (codectest::parse("VideoAnalyseRule", codectest::reply(rules), &set.info, sizeof set.info) != 1)
        return "<parse failed>";
    return codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info, 1 << 20);
}

TEST(CrossingRules, EveryMemberPacksBackToTheSameBytes)
{
    const std::string text = fourRules();
    EXPECT_TRUE(codectest::jqAccepts(text));
    EXPECT_EQ(crossingRoundTrip(text), text);
    // The second pass feeds the rewritten text but still expects the original one, so the packed
    // bytes must depend on the content and not on how the input was laid out.
    const std::string python = codectest::pythonRewritten(text);
    // Stops here when the rewriting gave nothing, as the next comparison would then blame the
    // codec.
    ASSERT_FALSE(python.empty());
    EXPECT_EQ(crossingRoundTrip(python), text);
}

TEST(CrossingRules, RuleSectionsAreSevenByTenAndAHolidayRowOfTheHandlerStays)
{
    std::string rows = "[";
    for (int d = 0; d < 8; ++d) {
        rows += d ? ",[" : "[";
        // Rows 0 to 6 get ten sections and row 7, the holiday row, gets six. Each entry encodes
        // its place, with the row as start hour and the section as end hour: row 6, section 9
        // reads "1 06:00:00-09:00:00". Both numbers stay below ten, so the leading "0" always
        // makes a two-digit hour.
        for (int s = 0; s < (d < 7 ? 10 : 6); ++s)
            rows += std::string(s ? "," : "") + "\"1 0" + std::to_string(d) + ":00:00-0" + std::to_string(s) + ":00:00\"";
        rows += "]";
    }
    rows += "]";
    const std::string rules = R"([{"Type":"ClimbDetection","Class":"Normal","EventHandler":{"TimeSection":)" + rows + "}}]";
    RuleSet set(static_cast<size_t>(GetRuleBufSize(jsonOf(rules))));
    ASSERT_EQ(ParseRuleInfo(jsonOf(rules), set.info), 1);
    const auto& climb = set.rule<tagCFG_IVS_CLIMBDETECTION_INFO>(0);
    // The last section of the last weekday, whose end hour equals its index 9, shows that the
    // rule's own table takes all seven rows of ten.
    EXPECT_EQ(climb.stuTimeSection[6][9].nEndHour, 9);
    // The eighth row switches the holiday flag of the event handler on.
    EXPECT_EQ(climb.stuEventHandler.stuTimeSection.bEnableHoliday, 1);
    const DuzADE::Json::Value packed = jsonOf(codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info, 1 << 20));
    // All eight rows must return, including the holiday row.
    EXPECT_EQ(packed[0u]["EventHandler"]["TimeSection"], jsonOf(rows));
}

// One rule of `type` with `config`, parsed into its record.
template <class T>
std::unique_ptr<RuleSet> parsedRule(const std::string& type, const std::string& config)
{
    const std::string rules = R"([{"Type":")" + type + R"(","Class":"Normal","Config":)" + config + "}]";
    // The set owns the record, so a caller must keep the returned pointer for as long as it uses
    // what rule<T>(0) refers to.
    auto set = std::make_unique<RuleSet>(static_cast<size_t>(GetRuleBufSize(jsonOf(rules))));
    // A failed parse is reported together with the rule text, but the set is still returned and
    // the calling test goes on.
    EXPECT_EQ(ParseRuleInfo(jsonOf(rules), set->info), 1) << rules;
    return set;
}

TEST(CrossingRules, PointListsAndNamesAreBounded)
{
    const std::string points = codectest::arrayOf("[1,2]", 25);
    auto line = parsedRule<tagCFG_CROSSLINE_INFO>(
        "CrossLineDetection", R"({"DetectLine":)" + points + R"(,"Direction":"righttoleft","TriggerPosition":)" +
                                  codectest::arrayOf(R"("TopCenter")", 10) + "}");
    const auto& l = line->rule<tagCFG_CROSSLINE_INFO>(0);
    // Of 25 points the first 20 fit, and of ten trigger positions eight do; the surplus is dropped
    // without failing the parse.
    EXPECT_EQ(l.nDetectLinePoint, 20);
    // "righttoleft" is recognised although the packer spells it "RightToLeft", so names are
    // matched without regard to case.
    EXPECT_EQ(l.nDirection, 1);
    EXPECT_EQ(l.nTriggerPosition, 8);
    DuzADE::Json::Value packed;
    tagCFG_RULE_COMM_INFO comm{};
    // Rule code 2 is the cross-line type. The packer takes a non-const pointer, hence the cast.
    ASSERT_EQ(PacketAnalyseRuleDetail(2, comm, packed, const_cast<tagCFG_CROSSLINE_INFO*>(&l), 1), 1);
    EXPECT_EQ(packed["Config"]["DetectLine"].size(), 20u);

    auto unknown = parsedRule<tagCFG_CROSSREGION_INFO>("CrossRegionDetection",
        R"({"Direction":"Sideways","DetectRegion":[[1,2],null,[5]],"Action":["Appear","Dance",null,"Cross","Inside"]})");
    const auto& r = unknown->rule<tagCFG_CROSSREGION_INFO>(0);
    EXPECT_EQ(r.nDirection, 0);
    // Only [1,2] is a full pair; the null and the one-number point are not counted.
    EXPECT_EQ(r.nDetectRegionPoint, 1);
    EXPECT_EQ(r.nActionType, 3);
    // Action slots follow the position in the input. "Appear" is stored as 0, the unknown "Dance"
    // leaves 0 in slot 1, and "Cross", the fourth entry, is found as 3 in slot 3.
    EXPECT_EQ(r.bActionType[0], 0);
    EXPECT_EQ(r.bActionType[1], 0);
    EXPECT_EQ(r.bActionType[3], 3);
    DuzADE::Json::Value region;
    PacketAnalyseRuleDetail(3, comm, region, const_cast<tagCFG_CROSSREGION_INFO*>(&r), 1);
    // The unknown "Sideways" was stored as direction 0, and 0 packs as "Enter", so an unknown word
    // does not survive a round trip.
    EXPECT_EQ(region["Config"]["Direction"].asString(), "Enter");
}

TEST(CrossingRules, PackersTrustNoCountBeyondTheirArrays)
{
    auto set = parsedRule<tagCFG_CROSSREGION_INFO>("CrossRegionDetection", R"({"Action":["Appear"]})");
    // Works on a copy of the parsed record, so that the counts can be set to values the parser
    // would not produce.
    auto r = std::make_unique<tagCFG_CROSSREGION_INFO>(set->rule<tagCFG_CROSSREGION_INFO>(0));
    r->nActionType = 200;
    r->nObjectTypeNum = 40;
    r->nDetectRegionPoint = 1000;
    tagCFG_RULE_COMM_INFO comm{};
    DuzADE::Json::Value packed;
    ASSERT_EQ(PacketAnalyseRuleDetail(3, comm, packed, r.get(), 0), 1);
    // Each count is cut to the size of its own array: 200 actions to 4, 40 object types to 16 and
    // 1000 region points to 20.
    EXPECT_EQ(packed["Config"]["Action"].size(), 4u);
    EXPECT_EQ(packed["ObjectTypes"].size(), 16u);
    EXPECT_EQ(packed["Config"]["DetectRegion"].size(), 20u);
    r->nActionType = -2;
    r->nObjectTypeNum = -1;
    // A fresh object, so that members written by the first call cannot hide that this one leaves
    // them out.
    DuzADE::Json::Value negative;
    PacketAnalyseRuleDetail(3, comm, negative, r.get(), 0);
    // A negative count omits the member altogether instead of writing an empty array.
    EXPECT_FALSE(negative["Config"].isMember("Action"));
    EXPECT_FALSE(negative.isMember("ObjectTypes"));
}

TEST(CrossingRules, DisabledSectionsPackAsNullAndClimbHasNoTrackFlag)
{
    auto set = parsedRule<tagCFG_CROSSLINE_INFO>("CrossLineDetection", "{}");
    auto l = std::make_unique<tagCFG_CROSSLINE_INFO>(set->rule<tagCFG_CROSSLINE_INFO>(0));
    l->bDisableTimeSection = 1;
    tagCFG_RULE_COMM_INFO comm{};
    DuzADE::Json::Value withHandler, without;
    PacketAnalyseRuleDetail(2, comm, withHandler, l.get(), 1);
    // Presence has to be checked before the value, because reading an absent member also gives
    // null.
    EXPECT_TRUE(withHandler["EventHandler"].isMember("TimeSection"));
    EXPECT_TRUE(withHandler["EventHandler"]["TimeSection"].isNull());
    EXPECT_FALSE(withHandler["TrackEnable"].asBool());
    PacketAnalyseRuleDetail(2, comm, without, l.get(), 0);
    // With the last argument 0 the whole handler is left out, whatever the disable flag says.
    EXPECT_FALSE(without.isMember("EventHandler"));

    auto climb = parsedRule<tagCFG_IVS_CLIMBDETECTION_INFO>("ClimbDetection", "{}");
    DuzADE::Json::Value packed;
    PacketAnalyseRuleDetail(0x128, comm, packed,
                            const_cast<tagCFG_IVS_CLIMBDETECTION_INFO*>(&climb->rule<tagCFG_IVS_CLIMBDETECTION_INFO>(0)), 1);
    // The climb record packs without "TrackEnable", whereas the cross-line rule above writes it
    // even when false.
    EXPECT_FALSE(packed.isMember("TrackEnable"));
}

TEST(CommonRuleFields, ParseCutsAndDefaults)
{
    auto general = std::make_unique<tagCFG_RULE_GENERAL_INFO>();
    // The name is cut from 200 to 127 characters plus the terminating zero, and the 20 object
    // types to 16.
    ParseAnalyseRuleGeneral(jsonOf(R"({"Name":")" + std::string(200, 'n') + R"(","ObjectTypes":)" +
                                   codectest::arrayOf(R"("Human")", 20) + "}"),
                            *general);
    EXPECT_EQ(std::string(general->szRuleName), std::string(127, 'n'));
    EXPECT_EQ(general->nObjectTypeNum, 16);
    EXPECT_FALSE(general->bRuleEnable);
    EXPECT_FALSE(general->bTrackEnable);
    EXPECT_EQ(general->nPtzPresetId, 0);
    // Parses into the same record again, so the empty "ObjectTypes" has to bring the count back
    // from 16 to 0. "TrackEnable" is given as the number 1 and still reads as true.
    ParseAnalyseRuleGeneral(jsonOf(R"({"ObjectTypes":[],"Enable":true,"TrackEnable":1,"PtzPresetId":4,
        "EventHandler":{"TimeSection":[["1 01:02:03-04:05:06"]]}})"), *general);
    EXPECT_EQ(general->nObjectTypeNum, 0);
    EXPECT_TRUE(general->bRuleEnable && general->bTrackEnable);
    EXPECT_EQ(general->nPtzPresetId, 4);
    EXPECT_EQ(general->stuTimeSection[0][0].nEndSec, 6);
}

TEST(CommonRuleFields, PackWritesTypeClassAndIdFromTheHeader)
{
    auto rule = std::make_unique<tagCFG_CROSSLINE_INFO>();
    memset(rule.get(), 0, sizeof *rule);
    // Class 25 packs as "StereoVision", while 0, -1 and 26 pack as an empty text. A rule code
    // without a type name, here 0x7777, gives "All" and does not fail.
    const struct {
        unsigned int code;
        int sceneClass;
        unsigned char id;
        const char* type;
        const char* classText;
    } cases[] = {
        {2, 0, 0, "CrossLineDetection", ""},
        {270, 26, 255, "TrafficYellowInRoute", ""},
        {2, -1, 1, "CrossLineDetection", ""},
        {2, 25, 9, "CrossLineDetection", "StereoVision"},
        {0x7777, 1, 9, "All", "Normal"},
    };
    for (const auto& c : cases) {
        tagCFG_RULE_COMM_INFO comm{};
        comm.bRuleId = c.id;
        comm.emClassType = c.sceneClass;
        DuzADE::Json::Value object;
        EXPECT_EQ(PacketAnalyseRuleGeneral(c.code, comm, object, *rule, 0), 1u);
        EXPECT_EQ(object["Type"].asString(), c.type);
        EXPECT_EQ(object["Class"].asString(), c.classText);
        EXPECT_EQ(object["Id"].asUInt(), c.id);
        // The zeroed rule holds no object types, and a count of 0 leaves the member out.
        EXPECT_FALSE(object.isMember("ObjectTypes"));
        EXPECT_FALSE(object.isMember("EventHandler"));
    }
}

} // namespace

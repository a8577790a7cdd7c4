// Video-in analysis: the rule configuration's reset, rule types and rule
// buffers both ways, and the three templates behind CLIENT_ParseVideoInAnalyse.
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "Utils/NameTables.h"
#include "codec/VideoInAnalyse.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Copies the command and the text into local strings because the call takes both through writable
// char pointers. The result is handed back untouched, so the tests compare it with 1 for success
// and 0 for refusal.
int templateParse(const char* command, int scene, const std::string& json, void* out, unsigned size)
{
    std::string text = json;
    std::string name = command;
    return CLIENT_ParseVideoInAnalyse(&name[0], tagEM_SCENE_TYPE(scene), &text[0], 1, out, size);
}

TEST(VideoInAnalyseRule, ResetKeepsBuffersAndRuleTypesFillInNameOrder)
{
    // Lives on the heap through make_unique, which also value-initialises it, so the counts
    // checked below start from a known state.
    auto info = std::make_unique<tagCFG_VIDEO_IN_ANALYSE_RULE_INFO>();
    // The record size is looked up from the rule's name through its code. A size of 0 would leave
    // the rule buffer empty and the later count of two rules meaningless, hence the hard stop.
    const unsigned lineSize = GetAlarmTypeSize(AlarmTypeToInt("CrossLineDetection"));
    ASSERT_GT(lineSize, 0u);
    // Multiplying before dividing keeps the half record: five halves of lineSize is room for two
    // whole rules and a part of a third.
    std::vector<char> rules(lineSize * 5 / 2);
    tagCFG_TIME_PERIOD_INFO periods[2];
    // From here to the end of the loop the record gets two kinds of values: counts that a reset
    // has to clear, and the caller's pointers with their capacities, which it has to leave alone.
    info->nAnalyserNum = 2;
    info->stAnalysers[0].stGlobal.pstuTimePeriod = periods;
    info->stAnalysers[0].stGlobal.nTimePeriodNum = 2;
    info->stAnalysers[0].stGlobal.nRetTimePeriodNum = 2;
    for (auto& type : info->stAnalysers[0].stRuleTypes) {
        type.pRuleBuf = rules.data();
        type.nRuleBufLen = static_cast<int>(rules.size());
        type.nRuleNum = 3;
    }
    // Starts at 99 so that the 0 expected after the call can only have been written by the parser.
    unsigned retLen = 99;
    // A null table is a success that empties the record. Analyser, rule and returned period counts
    // drop to 0, while the period array with its capacity of 2 and the rule buffers survive, so
    // the caller need not attach them again.
    ASSERT_TRUE(parse("VideoInAnalyseRule", reply("null"), info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(info->nAnalyserNum, 0);
    EXPECT_EQ(info->stAnalysers[0].stGlobal.pstuTimePeriod, periods);
    EXPECT_EQ(info->stAnalysers[0].stGlobal.nTimePeriodNum, 2u);
    EXPECT_EQ(info->stAnalysers[0].stGlobal.nRetTimePeriodNum, 0u);
    EXPECT_EQ(info->stAnalysers[0].stRuleTypes[7].pRuleBuf, rules.data());
    EXPECT_EQ(info->stAnalysers[0].stRuleTypes[7].nRuleNum, 0);
    // An object where the array of analysers belongs is refused, unlike null.
    EXPECT_FALSE(parse("VideoInAnalyseRule", reply("{}"), info.get(), sizeof *info));

    // Ten types and a name without a code: eight entries in name order, the
    // rule buffer of two and a half records keeps two of five rules.
    const char* const types[] = {"WanderDetection", "CrossLineDetection", "NoSuchRule",     "StayDetection",
                                 "LeftDetection",   "CrossFenceDetection", "ParkingDetection", "PasteDetection",
                                 "Preservation",    "TakenAwayDetection", "CrossRegionDetection"};
    // The loop looks at the last character written to place its commas: after the opening brace
    // there is none, and from the second type on the text ends in a closing brace and gets one.
    // CrossLineDetection alone carries an event handler and five rules.
    std::string table = "[{\"Rules\":{";
    for (const char* type : types) {
        const bool line = std::string(type) == "CrossLineDetection";
        table += std::string(table.back() == '{' ? "" : ",") + "\"" + type + "\":{\"Enable\":true" +
                 (line ? ",\"EventHandler\":{},\"Rule\":[{},{},{},{},{}]" : "") + "}";
    }
    table += "}}]";
    ASSERT_TRUE(parse("VideoInAnalyseRule", reply(table), info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    const tagCFG_VIDEO_IN_ANALYSER_INFO& analyser = info->stAnalysers[0];
    // Sorted by name the known types run CrossFence, CrossLine, CrossRegion, Left, Parking, Paste,
    // Preservation, Stay, TakenAway, Wander. Eight entries hold the first eight, so TakenAway and
    // Wander drop out, and NoSuchRule takes up no entry. That puts CrossLine at index 1 and Stay
    // at index 7.
    ASSERT_EQ(analyser.nRuleTypeNum, 8);
    char first[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(analyser.stRuleTypes[0].dwRuleType, first, 128, 1);
    EXPECT_STREQ(first, "CrossFenceDetection");
    // The two rules land in the buffer attached before the null table was parsed, which works only
    // because the reset kept its pointer and length.
    EXPECT_EQ(analyser.stRuleTypes[1].nRuleNum, 2);
    EXPECT_EQ(analyser.stRuleTypes[1].bEventHandler, 1);
    EXPECT_EQ(analyser.stRuleTypes[7].dwRuleType, AlarmTypeToInt("StayDetection"));

    // Packed back: the eight types, two line rules; no types gives "[  ]".
    const DuzADE::Json::Value root = codectest::jsonOf(pack("VideoInAnalyseRule", info.get(), sizeof *info, 1 << 24));
    EXPECT_EQ(root[0u]["Rules"].size(), 8u);
    EXPECT_EQ(root[0u]["Rules"]["CrossLineDetection"]["Rule"].size(), 2u);
    // With no rule types the member changes shape: "Rules" packs as an empty array where it was an
    // object keyed by type name before.
    info->stAnalysers[0].nRuleTypeNum = 0;
    const DuzADE::Json::Value empty = codectest::jsonOf(pack("VideoInAnalyseRule", info.get(), sizeof *info, 1 << 24));
    EXPECT_TRUE(empty[0u]["Rules"].isArray());
    EXPECT_EQ(empty[0u]["Rules"].size(), 0u);
    info->nAnalyserNum = 0;
    EXPECT_EQ(pack("VideoInAnalyseRule", info.get(), sizeof *info), "[  ]\n");
}

TEST(VideoInAnalyseTemplates, CommandsScenesAndSizes)
{
    auto global = std::make_unique<tagCFG_VIDEOINANALYSE_GLOBAL_INFO>();
    const std::string atm = "{\"result\":true,\"params\":{\"Scene\":{\"Type\":\"ATM\",\"PtzPresetId\":6,\"Detail\":{}}}}";
    // The scene argument and the reply's type word agree in both global cases, 5 with "ATM" and 1
    // with "Normal", and nClassType reports the same number.
    ASSERT_EQ(templateParse("VideoInAnalyse.getTemplateGlobal", 5, atm, global.get(), sizeof *global), 1);
    EXPECT_EQ(global->nClassType, 5);
    EXPECT_EQ(global->nPtzPresetId, 6);
    // The same reply that just parsed is refused when the size is one byte below the record.
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateGlobal", 5, atm, global.get(), sizeof *global - 1), 0);
    // A reply whose result is false and which has no params is refused. The next text has no
    // "result" member at all and still parses, so a missing result does not count as a failure.
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateGlobal", 5, "{\"result\":false}", global.get(), sizeof *global), 0);
    const std::string normal =
        "{\"params\":{\"Scene\":{\"Type\":\"Normal\",\"Detail\":{\"CameraHeight\":3.5}},\"CalibrateArea\":[{}]}}";
    ASSERT_EQ(templateParse("VideoInAnalyse.getTemplateGlobal", 1, normal, global.get(), sizeof *global), 1);
    EXPECT_EQ(global->nClassType, 1);
    EXPECT_EQ(global->nCalibrateAreaNum, 1u);

    auto module = std::make_unique<tagCFG_VIDEOINANALYSE_MODULE_INFO>();
    // For scene 15 the params hold the detection type by name. The same request with a "Normal"
    // member in its place is refused.
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateModule", 15,
                            "{\"params\":{\"StandUpDetection\":{\"Sensitivity\":7}}}", module.get(), sizeof *module),
              1);
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateModule", 15, "{\"params\":{\"Normal\":{}}}", module.get(),
                            sizeof *module),
              0);
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateModule", 15, "{}", module.get(), sizeof *module - 1), 0);

    // An unknown command succeeds without writing.
    std::vector<unsigned char> untouched(64, 0xA5);
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateOther", 1, "{}", untouched.data(), 64), 1);
    EXPECT_EQ(untouched, std::vector<unsigned char>(64, 0xA5));

    // Rules: one lacking its class fails after the count is set.
    const unsigned lineSize = GetAlarmTypeSize(AlarmTypeToInt("CrossLineDetection"));
    // Sized for exactly one rule: 528 bytes and then one line record. The last case below shortens
    // the stated length by a single byte, and the text that had parsed before is refused.
    std::vector<char> buffer(528 + lineSize);
    tagCFG_ANALYSERULES_INFO rules{0, buffer.data(), static_cast<int>(buffer.size())};
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateRule", 1,
                            "{\"params\":{\"Normal\":{\"r1\":{\"Type\":\"CrossLineDetection\"}}}}", &rules, sizeof rules),
              0);
    // The count already stands at 1 although the call returned 0, so nRuleCount says nothing about
    // success; the return value has to be checked first.
    EXPECT_EQ(rules.nRuleCount, 1);
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateRule", 1,
                            "{\"params\":{\"Normal\":{\"r1\":{\"Type\":\"CrossLineDetection\",\"Class\":\"Normal\"}}}}",
                            &rules, sizeof rules),
              1);
    // Copies the header out of the char buffer instead of casting the pointer, so nothing depends
    // on how the buffer is aligned.
    tagCFG_RULE_INFO header;
    memcpy(&header, buffer.data(), sizeof header);
    EXPECT_EQ(header.dwRuleType, AlarmTypeToInt("CrossLineDetection"));
    EXPECT_EQ(header.stuRuleCommInfo.emClassType, 1);
    rules.nRuleLen = static_cast<int>(buffer.size() - 1);
    EXPECT_EQ(templateParse("VideoInAnalyse.getTemplateRule", 1,
                            "{\"params\":{\"Normal\":{\"r1\":{\"Type\":\"CrossLineDetection\",\"Class\":\"Normal\"}}}}",
                            &rules, sizeof rules),
              0);
}

} // namespace

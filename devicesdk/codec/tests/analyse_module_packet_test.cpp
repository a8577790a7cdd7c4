// "VideoAnalyseModule" end to end: the module array, its entry points and
// the members the module writer always or only sometimes writes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/AnalyseModule.h"

namespace {

using codectest::jsonOf;
using DuzADE::Json::Value;

// Runs module arrays through the parse and pack entry points and compares the structures and text
// that come out. parsedModules and packedModules are the two halves: text into a heap-allocated
// structure, and that structure back into text. fullModule and emptyModule are written exactly as
// the packer spaces, orders and formats them, which lets the round trip compare bytes. The
// remaining tests cover counts, refused input, members that depend on a flag or a known code, and
// category names.
const std::string kZeroSize = "[ 0.000000000000000, 0.000000000000000 ]";

// One module with its optional members present, in the packer's own form. Floating values carry 16
// significant digits with trailing zeros, so 240 has 13 decimals and 0.5 has 16. The null inside
// ExcludeRegion keeps its place: the region after it must still come out third.
std::string fullModule()
{
    return "{ \"Accuracy\" : 3, \"AntiDisturbance\" : true, \"Attributes\" : [ \"Color\" ], \"Backgroud\" : "
           "\"Highlight\", \"Backlight\" : false, \"Category\" : [ \"Bus\", \"Tractor\" ], \"ContourAssistantTrack\" : "
           "true, \"DetectBalance\" : 2, \"DetectRegion\" : [ [ 0, 0 ], [ 10, 0 ], [ 10, 10 ] ], \"ExcludeRegion\" : [ "
           "[ [ 1, 1 ], [ 2, 2 ] ], null, [ [ 3, 3 ] ] ], \"MovingStep\" : 5, \"ObjectFilter\" : [ { \"ObjectType\" : "
           "\"Vehicle\", \"SizeFilter\" : { \"AreaCalibrateBoxs\" : null, \"CalibrateBoxs\" : null, "
           "\"RatioCalibrateBoxs\" : null, \"Type\" : \"ByArea\" } } ], \"ObjectImageSize\" : { \"Height\" : "
           "240.0000000000000, \"Width\" : 320.0000000000000 }, \"ObjectType\" : \"Human\", \"PlateAnalyseMode\" : 1, "
           "\"PtzPresetId\" : 4, \"ScalingFactor\" : 7, \"Sensitivity\" : 200, \"Shadow\" : false, \"SizeFilter\" : { "
           "\"AreaCalibrateBoxs\" : null, \"ByArea\" : true, \"ByRatio\" : false, \"BySize\" : true, \"CalibrateBoxs\" "
           ": [ { \"CenterPoint\" : [ 5, 6 ], \"Ratio\" : 0.5000000000000000 } ], \"MaxArea\" : 100.0000000000000, "
           "\"MaxAreaSize\" : [ 8.000000000000000, 9.000000000000000 ], \"MaxRatio\" : 2.000000000000000, "
           "\"MaxRatioSize\" : [ 3.000000000000000, 4.000000000000000 ], \"MaxSize\" : [ 50.00000000000000, "
           "60.00000000000000 ], \"MeasureMode\" : \"Metric\", \"MinArea\" : 1.000000000000000, \"MinAreaSize\" : [ "
           "1.000000000000000, 2.000000000000000 ], \"MinRatio\" : 0.5000000000000000, \"MinRatioSize\" : [ "
           "1.000000000000000, 1.000000000000000 ], \"MinSize\" : [ 5.000000000000000, 6.000000000000000 ], "
           "\"RatioCalibrateBoxs\" : null, \"Type\" : \"ByRatio\" }, \"SnapShot\" : true, \"SpecialDetectRegion\" : [ { "
           "\"Property\" : [ \"Highlight\", \"IrregularBlink\" ], \"SpecialRegion\" : [ [ 1, 2 ], [ 3, 4 ] ] } ], "
           "\"TrackRegion\" : [ [ 7, 7 ] ], \"Type\" : \"Normal\" }";
}

// The counterpart of fullModule. Accuracy, the regions, BySize and other optional members are
// absent and must stay absent after a round trip, while members holding false, zero or null must
// be written again.
std::string emptyModule()
{
    return "{ \"AntiDisturbance\" : false, \"Backlight\" : false, \"ContourAssistantTrack\" : false, \"ObjectType\" : "
           "\"\", \"PtzPresetId\" : 0, \"Sensitivity\" : 0, \"Shadow\" : false, \"SizeFilter\" : { "
           "\"AreaCalibrateBoxs\" : null, \"ByArea\" : false, \"ByRatio\" : false, \"CalibrateBoxs\" : null, "
           "\"MaxArea\" : 0.000000000000000, \"MaxAreaSize\" : " + kZeroSize + ", \"MaxRatio\" : 0.000000000000000, "
           "\"MaxRatioSize\" : " + kZeroSize + ", \"MinArea\" : 0.000000000000000, \"MinAreaSize\" : " + kZeroSize +
           ", \"MinRatio\" : 0.000000000000000, \"MinRatioSize\" : " + kZeroSize +
           ", \"RatioCalibrateBoxs\" : null }, \"SnapShot\" : false, \"Type\" : \"\" }";
}

// Parses `table` inside a reply envelope, unless `reply` is given, which then replaces the whole
// text. The structure is returned even when the parse fails, so callers can inspect what a failure
// leaves behind.
std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> parsedModules(const std::string& table, int* result = nullptr,
                                                   const std::string& reply = "")
{
    std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> info(new tagCFG_ANALYSEMODULES_INFO);
    // Filling with 0x5a instead of zeros shows what the entry point clears: a field that reads 0
    // afterwards was written during the parse.
    memset(info.get(), 0x5a, sizeof *info);
    const int r = codectest::parse("VideoAnalyseModule", reply.empty() ? codectest::reply(table) : reply, info.get(),
                                   sizeof *info);
    if (result) *result = r;
    return info;
}

std::string packedModules(const tagCFG_ANALYSEMODULES_INFO& info)
{
    return codectest::pack("VideoAnalyseModule", &info, sizeof info, 1 << 20);
}

TEST(AnalyseModules, EveryMemberPacksBackToTheSameBytes)
{
    const std::string text = "[ " + fullModule() + ", " + emptyModule() + " ]\n";
    ASSERT_TRUE(codectest::jqAccepts(text));
    // Both forms are compared with `text`, not with themselves, because the packer's layout must
    // not depend on the layout that was parsed.
    for (const std::string& form : {text, codectest::pythonRewritten(text)}) {
        int result = 0;
        const auto info = parsedModules(form, &result);
        ASSERT_EQ(result, 1);
        EXPECT_EQ(info->nMoudlesNum, 2);
        EXPECT_EQ(packedModules(*info), text);
    }
}

TEST(AnalyseModules, CountsNullsAndTables)
{
    // Twenty modules are given and the count stops at 16.
    EXPECT_EQ(parsedModules(codectest::arrayOf(R"({"Type":"Normal"})", 20))->nMoudlesNum, 16);
    // A null element still takes a slot, so the count is 3 and the value 7 lands at index 2, not
    // 1.
    const auto spaced = parsedModules(R"([{"Sensitivity":9}, null, {"Sensitivity":7}])");
    EXPECT_EQ(spaced->nMoudlesNum, 3);
    EXPECT_EQ(spaced->stuModuleInfo[1].bSensitivity, 0); // cleared by the entry point
    EXPECT_EQ(spaced->stuModuleInfo[2].bSensitivity, 7);
    // An object in place of the array is counted by its members, here 2, but none is read as a
    // module: the 9 under "a" is not stored.
    const auto object = parsedModules(R"({"a":{"Sensitivity":9},"b":1})");
    EXPECT_EQ(object->nMoudlesNum, 2);
    EXPECT_EQ(object->stuModuleInfo[0].bSensitivity, 0);
    unsigned length = 0;
    std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> info(new tagCFG_ANALYSEMODULES_INFO);
    // An empty table is a success, and the reported length is the size of the whole structure, not
    // of the modules found.
    EXPECT_EQ(codectest::parse("VideoAnalyseModule", R"({"params":{"table":[]}})", info.get(), sizeof *info, &length), 1);
    EXPECT_EQ(length, sizeof *info);
}

TEST(AnalyseModules, FailuresLeaveTheOutputCleared)
{
    // The count and '\0' build a string as long as the structure, so the comparison covers each
    // byte, padding included.
    const std::string all0(sizeof(tagCFG_ANALYSEMODULES_INFO), '\0');
    for (const std::string& reply : {codectest::reply("[{}]", "false"), std::string("[not json")}) {
        // Starts at 1 so that the 0 checked below must come from the parse.
        int result = 1;
        const auto info = parsedModules("", &result, reply);
        EXPECT_EQ(result, 0) << reply;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.get()), sizeof *info), all0) << reply;
    }
    std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> info(new tagCFG_ANALYSEMODULES_INFO);
    memset(info.get(), 0, sizeof *info);
    // One byte less than the structure is refused, even for an empty table.
    EXPECT_EQ(codectest::parse("VideoAnalyseModule", codectest::reply("[]"), info.get(), sizeof *info - 1), 0);
    // One more than the 16 modules the parse stores. Packing refuses it and also clears the
    // caller's buffer, so none of the 'x' bytes remain.
    info->nMoudlesNum = 17;
    std::vector<char> out(64, 'x');
    EXPECT_EQ(VideoAnalyse_Module_Packet(info.get(), sizeof *info, out.data(), out.size()), 0);
    EXPECT_EQ(out, std::vector<char>(out.size(), 0));
    info->nMoudlesNum = 0;
    EXPECT_EQ(packedModules(*info), "[  ]\n");
    // A negative count packs like zero, as an empty array, whereas a count that is too large
    // fails.
    info->nMoudlesNum = -4;
    EXPECT_EQ(packedModules(*info), "[  ]\n");
}

TEST(AnalyseModules, OptionalMembersFollowTheirFlags)
{
    std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> info(new tagCFG_ANALYSEMODULES_INFO);
    memset(info.get(), 0, sizeof *info);
    info->nMoudlesNum = 1;
    tagCFG_MODULE_INFO& m = info->stuModuleInfo[0];
    // Accuracy and MovingStep keep their flags at zero, so only ScalingFactor of the three may
    // appear.
    m.bScalingFactor = true;
    // A set flag is not enough here: the codes 2 for the background and 3 for the measure mode
    // have no text, so both members are left out.
    m.bBackgroudEnable = true;
    m.bBackgroud = 2;
    m.bMeasureModeEnable = true;
    m.bMeasureMode = 3;
    m.nExcludeRegionNum = 3;
    // Only the third polygon has a point. The two before it are written as null, which keeps the
    // third at its index.
    m.stuExcludeRegion[2].nPointNum = 1;
    m.nCategoryNum = 3;
    // 65 and -1 lie outside the category names and become null entries, so the array still has
    // three elements.
    m.emCategoryType[0] = 65;
    m.emCategoryType[1] = -1;
    m.emCategoryType[2] = 0;
    m.nSpecailDetectNum = 1;
    m.stSpecialDetectRegions[0].nPropertyNum = 9; // a region holds four
    const Value module = jsonOf(packedModules(*info))[0u];
    EXPECT_TRUE(module.isMember("ScalingFactor"));
    EXPECT_FALSE(module.isMember("Accuracy") || module.isMember("MovingStep"));
    EXPECT_FALSE(module.isMember("Backgroud"));
    EXPECT_FALSE(module["SizeFilter"].isMember("MeasureMode"));
    EXPECT_EQ(DuzADE::Json::WriteFastText(module["ExcludeRegion"]), "[ null, null, [ [ 0, 0 ] ] ]\n");
    EXPECT_EQ(DuzADE::Json::WriteFastText(module["Category"]), "[ null, null, \"\" ]\n");
    EXPECT_EQ(module["SpecialDetectRegion"][0u]["Property"].size(), 0u);
}

TEST(AnalyseModules, CategoriesByName)
{
    // Names match without regard to case. The JSON number 3 gives 0 although 3 is the code of
    // "Bus", because codes are not accepted as input.
    const struct {
        const char* json;
        int category;
    } cases[] = {{R"("bus")", 3}, {R"("Tractor")", 54}, {R"("")", 0}, {R"("Tank")", 0}, {"3", 0}};
    for (const auto& c : cases) EXPECT_EQ(ParseCategoryFromJson(jsonOf(c.json)), c.category) << c.json;
    // The starting text reveals whether a call writes: codes 65 and -1 must leave it alone.
    Value value("kept");
    PacketCategoryToJson(65, value);
    PacketCategoryToJson(-1, value);
    EXPECT_EQ(value.asString(), "kept");
    PacketCategoryToJson(0, value);
    EXPECT_EQ(value.asString(), "");
    // 64 is the highest code with a name, one below the 65 refused above.
    PacketCategoryToJson(64, value);
    EXPECT_EQ(value.asString(), "MixedNewEnergyLargeCar");
}

} // namespace

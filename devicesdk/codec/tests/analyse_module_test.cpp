// One analysis module read from its object: regions, the module's own
// size-filter members, object filters, special regions, attributes and
// categories, with the edge cases of each.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/AnalyseModuleInfo.h"

using codectest::jsonOf;

namespace {

// Reads one module object through ParseSingleModule into a zeroed structure and checks the fields
// it fills. The optional `prepare` callback seeds fields before the parse, which lets a test tell
// a field the reader wrote from one it left alone. The first test gives a value for nearly each
// member, and the later ones look at count limits, missing members, short arrays and unknown
// names. A failed parse is recorded by the helper, which still returns the structure.
std::unique_ptr<tagCFG_MODULE_INFO> module(const std::string& text, void (*prepare)(tagCFG_MODULE_INFO&) = nullptr)
{
    std::unique_ptr<tagCFG_MODULE_INFO> info(new tagCFG_MODULE_INFO);
    memset(info.get(), 0, sizeof *info);
    // Must come after the memset, which would wipe the seeds, and before the parse that they are
    // meant to test.
    if (prepare) prepare(*info);
    EXPECT_TRUE(ParseSingleModule(jsonOf(text), *info));
    return info;
}

} // namespace

TEST(AnalyseModule, EveryMember)
{
    // Several values are chosen to be awkward: 300 and 258 do not fit a byte, some names have the
    // wrong case, and some lists hold null, a number or an unknown name.
    const auto m = module(R"({"Type": "Normal", "ObjectType": "Human", "PtzPresetId": 4, "AntiDisturbance": true,
        "Backlight": true, "Shadow": false, "SnapShot": true, "ContourAssistantTrack": true, "Sensitivity": 300,
        "DetectRegion": [[1, 2], [3, 4]], "TrackRegion": [[5, 6]], "ExcludeRegion": [[[7, 8], [9, 10]]],
        "Backgroud": "highlight", "Accuracy": 3, "MovingStep": 258, "ScalingFactor": 2, "DetectBalance": -1,
        "SizeFilter": {"BySize": true, "Type": "ByWidthHeight", "MinSize": [1.5, 2.5], "MaxSize": [10, 20],
                       "MeasureMode": "metric", "CalibrateBoxs": [{"CenterPoint": [1, 1], "Ratio": 0.5}],
                       "ByArea": true, "MinArea": 1.25, "MaxArea": 9, "MinAreaSize": [1, 2], "MaxAreaSize": [3, 4],
                       "ByRatio": false, "MinRatio": 0.125, "MaxRatio": 8, "MinRatioSize": [5, 6]},
        "ObjectFilter": [{"ObjectType": "Vehicle", "SizeFilter": {"BySize": true}}, {"ObjectType": 5}],
        "ObjectImageSize": {"Width": 640, "Height": 480},
        "SpecialDetectRegion": [{"SpecialRegion": [[1, 1], [2, 2], [3, 3]], "Property": ["highlight", null, "IrregularBlink"]}],
        "Attributes": ["Color", null, "Size"], "Category": ["Motor", "tractor", 3, "Nothing"], "PlateAnalyseMode": 2})");
    EXPECT_STREQ(m->szModuleType, "Normal");
    EXPECT_STREQ(m->szObjectType, "Human");
    EXPECT_EQ(m->nPtzPresetId, 4);
    EXPECT_TRUE(m->bAntiDisturbance && m->bBacklight && m->bSnapShot && m->bContourAssistantTrack);
    EXPECT_FALSE(m->bShadow);
    // The field is one byte wide, so 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(m->bSensitivity, 44);
    EXPECT_EQ(m->nDetectRegionPoint, 2);
    EXPECT_EQ(m->stuDetectRegion[1].nY, 4);
    EXPECT_EQ(m->nTrackRegionPoint, 1);
    EXPECT_EQ(m->nExcludeRegionNum, 1);
    EXPECT_EQ(m->stuExcludeRegion[0].nPointNum, 2);
    EXPECT_EQ(m->stuExcludeRegion[0].stuPolygon[1].nX, 9);
    EXPECT_TRUE(m->bBackgroudEnable);
    // "highlight" is matched without regard to case and gives code 1.
    EXPECT_EQ(m->bBackgroud, 1);
    // These fields only say that the member was present. The values are kept in separate fields
    // such as byMovingStep and nDetectBalance.
    EXPECT_TRUE(m->bAccuracy && m->bMovingStep && m->bScalingFactor && m->abDetectBalance);
    // 258 is cut to a byte: 258 - 256 = 2.
    EXPECT_EQ(m->byMovingStep, 2);
    EXPECT_EQ(m->nDetectBalance, -1);
    // abBySize records that BySize was given and bBySize holds its value. The other ab fields
    // follow the same pattern.
    EXPECT_TRUE(m->abBySize && m->bBySize && m->bFilterTypeEnable && m->bMeasureModeEnable);
    EXPECT_EQ(m->nFilterType, 2);
    EXPECT_EQ(m->bMeasureMode, 1);
    // Sizes are read as width, then height, so 2.5 is the second entry of MinSize.
    EXPECT_EQ(m->stuFilterMinSize.nHeight, 2.5f);
    EXPECT_EQ(m->stuFilterMaxSize.nWidth, 10.0f);
    EXPECT_EQ(m->nCalibrateBoxNum, 1);
    EXPECT_EQ(m->stuCalibrateBoxs[0].fRatio, 0.5f);
    EXPECT_TRUE(m->abByArea && m->bByArea && m->abMinArea && m->abMaxArea && m->abMinAreaSize && m->abMaxAreaSize);
    EXPECT_EQ(m->nMinArea, 1.25f);
    EXPECT_EQ(m->stuMaxAreaSize.nHeight, 4.0f);
    EXPECT_TRUE(m->abByRatio && m->abMinRatio && m->abMaxRatio && m->abMinRatioSize);
    // ByRatio was given as false, so its presence flag is set while its value is not. MaxRatioSize
    // is missing from the input, so its flag stays clear.
    EXPECT_FALSE(m->bByRatio || m->abMaxRatioSize);
    // Exact comparison works because 0.125, like the other fractions used here, has an exact
    // binary form.
    EXPECT_EQ(m->dMinRatio, 0.125);
    EXPECT_EQ(m->stuMinRatioSize.nWidth, 5.0f);
    EXPECT_EQ(m->nObjectFilterNum, 2);
    EXPECT_STREQ(m->stObjectFilter[0].szObjectType, "Vehicle");
    EXPECT_TRUE(m->stObjectFilter[0].stSizeFilter.abBySize && m->stObjectFilter[0].stSizeFilter.bBySize);
    // The type of the second filter is a number, which yields an empty name, but the filter is
    // still counted.
    EXPECT_STREQ(m->stObjectFilter[1].szObjectType, "");
    EXPECT_EQ(m->bObjectImageSize, 1);
    EXPECT_EQ(m->stObjectImageSize.nHeight, 480.0f);
    EXPECT_EQ(m->nSpecailDetectNum, 1);
    EXPECT_EQ(m->stSpecialDetectRegions[0].nDetectNum, 3);
    // The count covers the two names that were recognised, while each name is stored at its own
    // array index: "IrregularBlink" is in slot 2, after the null.
    EXPECT_EQ(m->stSpecialDetectRegions[0].nPropertyNum, 2);
    EXPECT_EQ(m->stSpecialDetectRegions[0].nPropertys[0], 1);
    EXPECT_EQ(m->stSpecialDetectRegions[0].nPropertys[2], 3);
    // Attributes count the null as well, and "Size" keeps index 2.
    EXPECT_EQ(m->nAttributeNum, 3);
    EXPECT_STREQ(m->szAttributes[2], "Size");
    EXPECT_EQ(m->nCategoryNum, 4);
    EXPECT_EQ(m->emCategoryType[0], 1);
    EXPECT_EQ(m->emCategoryType[1], 54);  // the later "Tractor" wins
    // The number 3 and an unknown name both become 0 and still take their places in the count of
    // 4.
    EXPECT_EQ(m->emCategoryType[2], 0);
    EXPECT_EQ(m->emCategoryType[3], 0);
    EXPECT_EQ(m->abPlateAnalyseMode, 1);
    EXPECT_EQ(m->nPlateAnalyseMode, 2);
}

TEST(AnalyseModule, RegionCounts)
{
    // Nonzero counts and points make it visible which fields a parse resets and which it leaves.
    const auto seeded = [](tagCFG_MODULE_INFO& info) {
        info.nDetectRegionPoint = info.nTrackRegionPoint = info.nExcludeRegionNum = 5;
        info.stuDetectRegion[1] = {7, 7};
        info.stuExcludeRegion[1].nPointNum = 6;
    };
    // Missing regions set their counts to 0 but do not clear the points, so the 7 remains. Readers
    // of the structure must rely on the count.
    auto m = module("{}", seeded);
    EXPECT_EQ(m->nDetectRegionPoint, 0);
    EXPECT_EQ(m->nTrackRegionPoint, 0);
    EXPECT_EQ(m->nExcludeRegionNum, 0);
    EXPECT_EQ(m->stuDetectRegion[1].nX, 7);

    // Each of the 25 points has a single entry, too few for a coordinate pair. They are counted up
    // to 20, but the seeded point stays. ExcludeRegion has 12 elements and stops at 10.
    m = module(R"({"DetectRegion": )" + codectest::arrayOf("[5]", 25) + R"(, "ExcludeRegion": [[[1, 1]], null, [], [], [],
        [], [], [], [], [], [], []]})", seeded);
    EXPECT_EQ(m->nDetectRegionPoint, 20);
    EXPECT_EQ(m->stuDetectRegion[1].nX, 7);
    EXPECT_EQ(m->nExcludeRegionNum, 10);
    EXPECT_EQ(m->stuExcludeRegion[0].nPointNum, 1);
    // A null polygon is skipped and keeps its old count of 6, whereas an empty one, checked next,
    // sets its count to 0.
    EXPECT_EQ(m->stuExcludeRegion[1].nPointNum, 6);
    EXPECT_EQ(m->stuExcludeRegion[2].nPointNum, 0);

    // Each list is longer than its array: 11 regions, 5 properties in each, 17 filters, 17
    // attributes and 130 categories. Reading stops at 10, 4, 16, 16 and 128.
    m = module(R"({"SpecialDetectRegion": )" + codectest::arrayOf(R"({"Property": ["Highlight", "Highlight", "Highlight", "Highlight", "Highlight"]})", 11) +
               R"(, "ObjectFilter": )" + codectest::arrayOf("{}", 17) + R"(, "Attributes": )" +
               codectest::arrayOf(R"("a")", 17) + R"(, "Category": )" + codectest::arrayOf(R"("Bus")", 130) + "}");
    EXPECT_EQ(m->nSpecailDetectNum, 10);
    EXPECT_EQ(m->stSpecialDetectRegions[9].nPropertyNum, 4);
    EXPECT_EQ(m->nObjectFilterNum, 16);
    EXPECT_EQ(m->nAttributeNum, 16);
    EXPECT_EQ(m->nCategoryNum, 128);
    EXPECT_EQ(m->emCategoryType[127], 3);
}

TEST(AnalyseModule, SizeFilterAndOtherEdges)
{
    // Type names ignore case. "Square" is no known name, so it expects the seeded 9 back, although
    // its presence flag is set.
    struct {
        const char* type;
        bool present;
        int value;
    } const types[] = {{"byratio", true, 3}, {"ByArea", true, 1}, {"BYLENGTH", true, 0}, {"Square", true, 9}};
    for (const auto& c : types) {
        // The seed 9 differs from the codes expected for the known names, so it can only survive
        // if nothing was stored.
        const auto m = module(std::string(R"({"SizeFilter": {"Type": ")") + c.type + "\"}}",
                              [](tagCFG_MODULE_INFO& info) { info.nFilterType = 9; });
        EXPECT_EQ(m->bFilterTypeEnable, c.present) << c.type;
        EXPECT_EQ(m->nFilterType, c.value) << c.type;
    }

    // Without ByArea and ByRatio in the object, the limits that belong to them are not read, even
    // though they are given.
    auto m = module(R"({"SizeFilter": {"MinArea": 4, "MinRatio": 2, "MinAreaSize": [7]}})");
    EXPECT_FALSE(m->abMinArea || m->abMinRatio || m->abMinAreaSize);
    // ByArea only has to be present: false is enough for its limits to be read. A size of one
    // entry fills the width and leaves the height at 0.
    m = module(R"({"SizeFilter": {"ByArea": false, "MinAreaSize": [7]}})");
    EXPECT_TRUE(m->abByArea && m->abMinAreaSize);
    EXPECT_EQ(m->stuMinAreaSize.nWidth, 7.0f);
    EXPECT_EQ(m->stuMinAreaSize.nHeight, 0.0f);

    // The width is stored, but the flag stays 0 because the height is missing.
    m = module(R"({"ObjectImageSize": {"Width": 320}})");
    EXPECT_EQ(m->stObjectImageSize.nWidth, 320.0f);
    EXPECT_EQ(m->bObjectImageSize, 0);

    // 200 characters are cut to 127, followed by the terminating zero that strlen needs.
    m = module(R"({"Attributes": [")" + std::string(200, 'w') + R"("]})");
    EXPECT_EQ(strlen(m->szAttributes[0]), 127u);

    // The key read is "Backgroud". An unknown value sets its flag but leaves the code at 7, and
    // "Background" is ignored, since reading it would have stored 1.
    m = module(R"({"Backgroud": "Glare", "Background": "Highlight"})",
               [](tagCFG_MODULE_INFO& info) { info.bBackgroud = 7; });
    EXPECT_TRUE(m->bBackgroudEnable);
    EXPECT_EQ(m->bBackgroud, 7);
}

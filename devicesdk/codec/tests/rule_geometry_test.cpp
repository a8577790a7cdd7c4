// Size filters, calibration boxes, trigger positions and point lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/RuleGeometry.h"

namespace {

using codectest::jsonOf;
using DuzADE::Json::Value;

std::string written(const Value& value)
{
    return DuzADE::Json::WriteFastText(value);
}

TEST(RuleGeometry, SizeFilterReadsOnlyWhatItHolds)
{
    tagCFG_SIZEFILTER_INFO f{};
    f.stuFilterMinSize = {7, 8};
    ASSERT_EQ(ParseSizeFilter(jsonOf(R"({"MinSize":[10],"MaxSize":[3,4],"MeasureMode":"metric","Type":"nonsense",
        "MinArea":5,"ByRatio":false,"MinRatio":0.25,"MinRatioSize":[9],"BySize":true})"), &f), 1);
    EXPECT_TRUE(f.bFilterMinSizeEnable);
    EXPECT_EQ(f.stuFilterMinSize.nWidth, 7); // a short size leaves the old one
    EXPECT_EQ(f.stuFilterMaxSize.nHeight, 4);
    EXPECT_TRUE(f.bMeasureModeEnable);
    EXPECT_EQ(f.bMeasureMode, 1);
    EXPECT_TRUE(f.bFilterTypeEnable);
    EXPECT_EQ(f.bFilterType, 0);
    EXPECT_FALSE(f.abMinArea); // only below "ByArea"
    EXPECT_TRUE(f.abByRatio);
    EXPECT_TRUE(f.abMinRatio);
    EXPECT_EQ(f.dMinRatio, 0.25);
    EXPECT_TRUE(f.abMinRatioSize);
    EXPECT_EQ(f.stuMinRatioSize.nWidth, 9);
    EXPECT_EQ(f.stuMinRatioSize.nHeight, 0); // a missing element reads as 0 here
    EXPECT_TRUE(f.abBySize && f.bBySize);
    EXPECT_EQ(ParseSizeFilter(jsonOf("{}"), nullptr), 0);
}

TEST(RuleGeometry, SizeFilterPacksItsFlagsAndAlwaysTheBoxLists)
{
    tagCFG_SIZEFILTER_INFO f{};
    Value off;
    EXPECT_EQ(PacketSizeFilter(&f, off, 0), 0);
    EXPECT_TRUE(off.isNull());
    Value empty;
    EXPECT_EQ(PacketSizeFilter(&f, empty, 1), 1);
    EXPECT_EQ(written(empty), "{ \"AreaCalibrateBoxs\" : null, \"CalibrateBoxs\" : null, \"RatioCalibrateBoxs\" : null }\n");
    f.abMinArea = true; // written without its switch
    f.nMinArea = 2;
    f.bMeasureModeEnable = true;
    f.bMeasureMode = 3; // outside the list
    Value some;
    PacketSizeFilter(&f, some, 1);
    EXPECT_TRUE(some.isMember("MinArea"));
    EXPECT_FALSE(some.isMember("ByArea"));
    EXPECT_FALSE(some.isMember("MeasureMode"));
}

TEST(RuleGeometry, CalibrationBoxesKeepTheirPlacesAndBounds)
{
    tagCFG_CALIBRATEBOX_INFO boxes[10] = {};
    boxes[0] = {-1, -1, -1};
    int count = 9;
    ASSERT_EQ(ParseCalibrateBox(jsonOf(R"([null,{"CenterPoint":[1,2],"Ratio":0.5}])"), boxes, count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(boxes[0].nX, -1);
    EXPECT_EQ(boxes[1].nY, 2);
    EXPECT_EQ(boxes[1].fRatio, 0.5f);
    ParseCalibrateBox(jsonOf(codectest::arrayOf(R"({"CenterPoint":[3,4]})", 12)), boxes, count);
    EXPECT_EQ(count, 10);

    Value twelve;
    tagCFG_CALIBRATEBOX_INFO many[12] = {};
    PacketCalibrateBox(many, 12, twelve);
    EXPECT_EQ(twelve.size(), 10u);
    Value negative;
    PacketCalibrateBox(many, -3, negative);
    EXPECT_TRUE(negative.isNull());
    EXPECT_EQ(PacketCalibrateBox(nullptr, 1, negative), 0);
}

TEST(RuleGeometry, TriggerPositionsByNameInAnyCase)
{
    unsigned char codes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    int used = 0;
    ParseTriggerPosition(jsonOf(R"(["Center","bottomcenter"])"), 2, codes, &used);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 4);
    unsigned char kept[1] = {0};
    used = 0;
    ParseTriggerPosition(jsonOf(R"(["Middle"])"), 1, kept, &used);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(kept[0], 0);

    const unsigned char packed[8] = {0, 7, 2, 1, 1, 1, 1, 1};
    Value three;
    PacketTriggerPosition(packed, 3, three);
    EXPECT_EQ(written(three), "[ \"Center\", null, \"TopCenter\" ]\n");
    Value capped;
    PacketTriggerPosition(packed, 40, capped); // a rule holds eight
    EXPECT_EQ(capped.size(), 8u);
    EXPECT_EQ(PacketTriggerPosition(nullptr, 1, capped), 0);
}

TEST(RuleGeometry, PolygonPointsAsPairs)
{
    const tagCFG_POLYGON points[3] = {{1, 2}, {3, 4}, {-5, 6}};
    Value three;
    EXPECT_EQ(PacketPolygonPoints(points, 3, three), 1u);
    EXPECT_EQ(written(three), "[ [ 1, 2 ], [ 3, 4 ], [ -5, 6 ] ]\n");
    Value none;
    EXPECT_EQ(PacketPolygonPoints(points, 0, none), 1u);
    EXPECT_EQ(PacketPolygonPoints(points, -4, none), 1u);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(PacketPolygonPoints<tagCFG_POLYLINE>(nullptr, 1, none), 0u);
}

} // namespace

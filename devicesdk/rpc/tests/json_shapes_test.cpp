// Points, colours, rectangles and time sections in their JSON forms.
#include <gtest/gtest.h>

#include "JsonText.h"
#include "rpc/JsonShapes.h"

using rpctest::json;

TEST(DevSdkJsonShapes, PolygonPointsKeepTheirSlots)
{
    tagCFG_POLYLINE points[3] = {{9, 9}, {9, 9}, {9, 9}};
    int count = -1;
    EXPECT_EQ(1u, ParsePolygonPoints(json("[[1, 2], null, [5, 6]]"), 3, points, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(1, points[0].nX);
    EXPECT_EQ(9, points[1].nX);
    EXPECT_EQ(6, points[2].nY);
    EXPECT_EQ(1u, ParsePolygonPoints(json("[[1], [3, 4]]"), 2, points, &count));
    EXPECT_EQ(1, count);
    EXPECT_EQ(0u, ParsePolygonPoints(json("[]"), 0, points, nullptr));
}

TEST(DevSdkJsonShapes, RectanglesColoursAndSections)
{
    QX_RECT_REGION rect{7, 7, 7, 7};
    for (const char* bad : {"[1, 2, 3]", "{ \"a\" : 1 }"}) {
        EXPECT_FALSE(GetJsonRect(json(bad), rect)) << bad;
        EXPECT_EQ(0, rect.nLeft + rect.nTop + rect.nRight + rect.nBottom);
    }
    EXPECT_TRUE(GetJsonRect(json("[-1, 0, 10, 20]"), rect));
    EXPECT_EQ(-1, rect.nLeft);
    EXPECT_EQ(20, rect.nBottom);

    DuzADE::Json::Value out;
    SetJsonRect(out, rect);
    EXPECT_EQ("[-1,0,10,20]", DuzADE::Json::WriteText(out));
    JsonColor::pack(out = DuzADE::Json::Value(), AV_CFG_Color{20, 255, 0, 0, 128});
    EXPECT_EQ("[255,0,0,128]", DuzADE::Json::WriteText(out));
    JsonRect::pack(out = DuzADE::Json::Value(), tagNET_RECT{1, 2, 3, 4});
    EXPECT_EQ("[1,2,3,4]", DuzADE::Json::WriteText(out));
    TimeSection::pack(out, tagCFG_TIME_SECTION{1, 8, 0, 0, 17, 30, 0});
    EXPECT_EQ("1 08:00:00-17:30:00", out.asString());
}

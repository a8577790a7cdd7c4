// Split-window OSD items and the highlight frame on the stand-in: the
// 256-item cap, the bounded content, the name tables' defaults, the colour
// and rectangle shapes, and the copies that skip an unsized item array.
#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"
#include "display/SplitOsd.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;
using disptest::zeroed;

TEST(SplitOsd, ReadCappedBoundedAndDefaulted)
{
    OnStandIn d;
    std::string items;
    for (int i = 0; i < 300; ++i) items += std::string(i ? "," : "") + "null";
    const std::string content(300, 'c');
    const std::string first = R"({"Enable":1,"FrontColor":[255,0,0,128],"BackColor":[1,2,3],"ForegroundRect":[-10,0,100,100],)"
                              R"("BackgroundRect":[1,2,3,4,5],"Type":"Icon","Content":")" + content +
                              R"(","Font":300,"TextAlign":"center","IsRoll":1,"RollMode":"B2T","RollSpeed":7,"Pitch":1.5,"FontType":"mono"})";
    d.script.answerJson("split.getOSD", R"({"result":true,"params":{"OSD":[)" + first + items.substr(4) + "]}}");
    d.script.start();

    CReqSplitGetOSD get;
    get.SetRequestInfo({}, 3);
    ASSERT_EQ(0, d.send(get, 9));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getOSD","object":9,"params":{"window":3}})")) << d.last();
    const tagNET_OUT_SPLIT_GET_OSD_EX& out = get.GetResult();
    EXPECT_EQ(256, out.nOSDNum);
    const tagNET_SPLIT_OSD& osd = out.stuOSD[0];
    EXPECT_EQ(128, osd.stuFrontColor.nAlpha);
    EXPECT_EQ(0, osd.stuBackColor.nRed) << "three components leave the colour cleared";
    EXPECT_EQ(-10, osd.stuFrontRect.nLeft);
    EXPECT_EQ(0, osd.stuBackRect.nBottom) << "five elements are not a rectangle";
    EXPECT_EQ(1, osd.byType);
    EXPECT_EQ(259u, std::string(osd.szContent).size());
    EXPECT_EQ(44, osd.byFontSize) << "low 8 bits of 300";
    EXPECT_EQ(0, osd.byTextAlign) << "names compare with their case";
    EXPECT_EQ(3, osd.byRollMode);
    EXPECT_FLOAT_EQ(1.5f, osd.fPitch);
    EXPECT_STREQ("mono", osd.szFontType);
    EXPECT_EQ(sizeof(tagNET_SPLIT_OSD), out.stuOSD[255].dwSize);

    d.script.answerJson("split.getOSD", R"({"result":false,"error":{"code":268894211}})");
    EXPECT_NE(0, d.send(get, 9));
}

TEST(SplitOsd, WrittenItemsAndHighlight)
{
    OnStandIn d;
    d.script.answerJson("split.setOSD", R"({"result":true})");
    d.script.answerJson("split.setHighLight", R"({"result":true})");
    d.script.start();

    auto in = zeroed<tagNET_IN_SPLIT_SET_OSD_EX>();
    in->nWindow = 2;
    CReqSplitSetOSD none;
    none.SetRequestInfo({}, *in);
    ASSERT_EQ(0, d.send(none, 4));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.setOSD","object":4,"params":{"window":2,"OSD":null}})")) << d.last();

    in->nOSDNum = 1;
    tagNET_SPLIT_OSD& osd = in->stuOSD[0];
    osd.bEnable = 5;
    osd.stuFrontColor = {255, 0, 0, 128};
    osd.stuFrontRect = {-10, 0, 100, 100};
    osd.byTextAlign = 7;
    osd.byType = 1;
    osd.byRollMode = 2;
    osd.byFontSize = 12;
    osd.fPitch = 0.5f;
    strcpy(osd.szContent, "hello");
    CReqSplitSetOSD one;
    one.SetRequestInfo({}, *in);
    ASSERT_EQ(0, d.send(one, 4));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.setOSD","object":4,"params":{"window":2,"OSD":[{"Enable":true,
        "FrontColor":[255,0,0,128],"BackColor":[0,0,0,0],"ForegroundRect":[-10,0,100,100],"BackgroundRect":[0,0,0,0],
        "IsRoll":false,"RollMode":"T2B","RollSpeed":0,"Font":12,"TextAlign":"Left","Type":"Icon","Content":"hello",
        "Pitch":0.5,"FontType":""}]}})")) << d.last();

    for (const auto& c : {std::make_pair(1, "true"), std::make_pair(2, "false"), std::make_pair(0, "false")}) {
        tagNET_IN_SPLIT_SET_HIGHLIGHT light{sizeof light, 0, 6, c.first, {0, 255, 0, 0}, 3, 500};
        CReqSplitSetHighLight request;
        request.SetRequestInfo({}, light);
        ASSERT_EQ(0, d.send(request, 4));
        EXPECT_TRUE(jqRequestIs(d.last(), std::string(R"({"method":"split.setHighLight","object":4,"params":{"window":6,"enable":)") +
                                              c.second + R"(,"color":[0,255,0,0],"blinkTimes":3,"blinkInterval":500}})"))
            << c.first << d.last();
    }
}

TEST(SplitOsd, CopiesSkipAnUnsizedItemArray)
{
    auto from = zeroed<tagNET_OUT_SPLIT_GET_OSD_EX>();
    from->nOSDNum = 2;
    for (auto& item : from->stuOSD) item.dwSize = sizeof item;
    memset(from->stuOSD[1].szContent, 'x', sizeof from->stuOSD[1].szContent);
    from->stuOSD[1].szFontType[0] = 'f';

    auto to = zeroed<tagNET_OUT_SPLIT_GET_OSD_EX>();
    CReqSplitGetOSD::InterfaceParamConvert(from.get(), to.get());
    EXPECT_EQ(2, to->nOSDNum);
    EXPECT_EQ(0, to->stuOSD[1].szFontType[0]) << "no item size on the caller's side";

    for (auto& item : to->stuOSD) item.dwSize = sizeof item;
    CReqSplitGetOSD::InterfaceParamConvert(from.get(), to.get());
    EXPECT_EQ(259u, strlen(to->stuOSD[1].szContent)) << "an unterminated content stays in its field";
    EXPECT_EQ('f', to->stuOSD[1].szFontType[0]);

    // The older eight-item form steps by each side's item size.
    auto legacy = zeroed<tagQX_IN_SPLIT_SET_OSD>();
    legacy->nOSDNum = 1;
    for (auto& item : legacy->stuOSD) item.dwSize = sizeof item;
    legacy->stuOSD[7].byRollSpeed = 9;
    auto copy = zeroed<tagQX_IN_SPLIT_SET_OSD>();
    for (auto& item : copy->stuOSD) item.dwSize = sizeof item;
    CReqSplitSetOSD::InterfaceParamConvert(legacy.get(), copy.get());
    EXPECT_EQ(9, copy->stuOSD[7].byRollSpeed);
}

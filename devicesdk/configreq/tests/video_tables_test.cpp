#include <gtest/gtest.h>

#include "AdapterTestSupport.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyOverlayStructures.h"

namespace {

std::string f5Table(const char* name, const std::string& device)
{
    return jqTable(serializeText(olderTextRead(name, device)));
}

} // namespace

TEST(AdapterVideo, ColourSections)
{
    QXDEV_CHANNEL_CFG channel{};
    channel.stColorCfg[1].byHue = 9;
    EXPECT_EQ(deserialize(binaryWrite("VideoColor", channel), R"({"Brightness":300,"TimeSection":"1 01:00:00-02:00:00"})"), 1);
    EXPECT_EQ(channel.stColorCfg[0].byBrightness, 44);
    EXPECT_EQ(channel.stColorCfg[0].stSect.iBeginHour, 1);
    EXPECT_EQ(channel.stColorCfg[0].stSect.iEnable, 4); // table bit 0 is the legacy bit 2
    EXPECT_EQ(channel.stColorCfg[1].byHue, 9);
    EXPECT_EQ(deserialize(binaryWrite("VideoColor", channel), R"([{"Hue":1},{"Hue":2},{"Hue":3}])"), 1);
    EXPECT_EQ(channel.stColorCfg[0].byHue, 1);
    EXPECT_EQ(channel.stColorCfg[1].byHue, 2);
    EXPECT_EQ(channel.stColorCfg[0].byBrightness, 44);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoColor", channel)),
                       R"(.params.table | length == 2 and .[0].TimeSection == "1 01:00:00-02:00:00" and .[1].Hue == 2)"));

    EXPECT_EQ(f5Table("VideoColor", R"({"Encode":{"VideoColor":{"Hue":5,"Gamma":1}}})"), R"([{"Hue":5}])");
    const auto merged = olderTextMerged("VideoColor", R"({"Encode":{"VideoColor":{"Hue":5,"Gamma":1}}})", R"([{"Contrast":7}])");
    EXPECT_EQ(merged.second, R"({"Encode":{"VideoColor":{"Contrast":7,"Gamma":1,"Hue":5}}})");
}

TEST(AdapterVideo, TitlesColoursAndRectangles)
{
    QXDEV_CHANNEL_CFG channel{};
    channel.stChannelOSD.rgbaBackground[3] = 7;
    EXPECT_EQ(deserialize(binaryWrite("VideoWidget_CHANNEL", channel),
                          R"({"ChannelTitle":{"FrontColor":[1,2,300,4,5],"BackColor":[9,9,9],"Rect":[-1,2,3,4]},)"
                          R"("TimeTitle":{"ShowWeek":true,"EncodeBlend":true}})"),
              1);
    const QX_ENCODE_WIDGET& title = channel.stChannelOSD;
    EXPECT_EQ(std::vector<int>(title.rgbaFrontground, title.rgbaFrontground + 4), std::vector<int>({1, 2, 44, 4}));
    EXPECT_EQ(title.rgbaBackground[3], 7);
    EXPECT_EQ(title.rcRect[0], 0); // a negative side reads as 0
    EXPECT_EQ(title.rcRect[3], 4);
    EXPECT_EQ(channel.stTimeOSD.bShowWeek, 1);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoWidget_CHANNEL", channel)),
                       R"(.params.table | .ChannelTitle.FrontColor == [1,2,44,4] and .TimeTitle.ShowWeek and)"
                       R"( .TimeTitle.EncodeBlend and (.ChannelTitle | has("ShowWeek") | not))"));
    // The title parts exist in binary mode only.
    EXPECT_EQ(f5Table("VideoWidget_CHANNEL", "{}"), "null");
}

TEST(AdapterVideo, CoversKeepToTheirRoom)
{
    __QXDEV_VIDEOCOVER_CFG covers{};
    covers.bTotalBlocks = 4;
    std::string five;
    for (int i = 0; i < 5; ++i) five += std::string(i ? "," : "") + R"({"Rect":[-5,1,2,3],"FrontColor":[10,20,30,40]})";
    EXPECT_EQ(deserialize(binaryWrite("VideoWidget_COVER", covers), R"({"Covers":[)" + five + "]}"), 1);
    EXPECT_EQ(covers.bCoverCount, 4);
    EXPECT_EQ(covers.CoverBlock[0].rcBlock[0], -5);
    EXPECT_EQ(std::vector<int>(covers.CoverBlock[3].bgrColor, covers.CoverBlock[3].bgrColor + 4),
              std::vector<int>({30, 20, 10, 40}));
    EXPECT_EQ(covers.CoverBlock[4].bgrColor[0], 0);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoWidget_COVER", covers)),
                       R"(.params.table.Covers | length == 4 and .[3].FrontColor == [10,20,30,40] and .[0].Rect[0] == -5)"));

    EXPECT_EQ(deserialize(binaryWrite("VideoWidget_COVER", covers), R"({"Covers":[{"EncodeBlend":true},null]})"), 1);
    EXPECT_EQ(covers.bCoverCount, 2);
    EXPECT_EQ(covers.CoverBlock[0].bEncodeBlend, 1);
    EXPECT_EQ(covers.CoverBlock[3].bgrColor[0], 30); // entries past the count keep their contents

    covers.bCoverCount = 200; // more than the slots: only the slots are read
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoWidget_COVER", covers)), ".params.table.Covers | length == 16"));
    EXPECT_EQ(deserialize(binaryWrite("VideoWidget_COVER", covers), "{}"), 1);
    EXPECT_EQ(covers.bCoverCount, 0);
    EXPECT_EQ(covers.CoverBlock[3].bgrColor[0], 0);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoWidget_COVER", covers)), ".params.table == null"));
}

TEST(AdapterVideo, CustomTitles)
{
    QX_DVR_VIDEOOSD_CFG titles{};
    EXPECT_EQ(deserialize(binaryWrite("VideoWidget_OSD", titles),
                          R"({"CustomTitle":[{"Text":"Gate","Rect":[1,2,3,4],"BackColor":[5,6,7,8],"PreviewBlend":1}]})"),
              1);
    EXPECT_STREQ(titles.StOSDTitleOpt[0].szOsdData, "Gate");
    EXPECT_EQ(titles.StOSDTitleOpt[0].rcRect[2], 3);
    EXPECT_EQ(titles.StOSDTitleOpt[0].bPreviewBlend, 1);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("VideoWidget_OSD", titles)),
                       R"(.params.table.CustomTitle | length == 8 and .[0].Text == "Gate" and .[7].Text == "")"));
}

TEST(AdapterVideo, OlderTextWidget)
{
    const std::string device =
        R"({"Encode":{"ChnTitle":{"FrontColor":{"Red":1,"Green":2,"Blue":3,"Alpha":4},"Rect":{"Left":5,"Top":6,)"
        R"("Right":7,"Bottom":8},"Show":1},"Covers":{"CoverBlock":[{"Rect":{"Left":1,"Top":1,"Right":2,"Bottom":2},)"
        R"("EncodeBlend":1,"PreviewBlend":0}]},"UserDefinedOSD":{"OSDs":[{"BackColor":{"Alpha":9},"EncodeBlend":0}]}},)"
        R"("Kept":1})";
    EXPECT_EQ(f5Table("VideoWidget", device),
              R"({"ChannelTitle":{"EncodeBlend":true,"FrontColor":[1,2,3,4],"Rect":[5,6,7,8]},)"
              R"("Covers":[{"EncodeBlend":true,"PreviewBlend":false,"Rect":[1,1,2,2]}],)"
              R"("CustomTitle":[{"BackColor":[null,null,null,9],"EncodeBlend":false}]})");

    // Covers and custom titles the table leaves out go; the titles merge.
    const auto merged = olderTextMerged("VideoWidget", device, R"({"ChannelTitle":{"BackColor":[1,2,3],"EncodeBlend":false}})");
    EXPECT_EQ(merged.first, 1);
    EXPECT_TRUE(jqTrue(merged.second, R"(.Encode | .Covers.CoverBlock == [] and .UserDefinedOSD.OSDs == [] and)"
                                      R"( .ChnTitle.Show == 0 and .ChnTitle.FrontColor.Red == 1 and (.ChnTitle | has("BackColor") | not))"))
        << merged.second;
    const auto covers = olderTextMerged("VideoWidget", device, R"({"Covers":[{"Rect":[1,2,3,4],"PreviewBlend":true}]})");
    EXPECT_TRUE(jqTrue(covers.second, R"(.Encode.Covers.CoverBlock == [{"PreviewBlend":1,"Rect":{"Bottom":4,"Left":1,"Right":3,"Top":2}}])"))
        << covers.second;
    EXPECT_TRUE(jqTrue(covers.second, ".Kept == 1"));
    char record[2048] = {};
    EXPECT_TRUE(jqTrue(serializeText(binaryReadRaw("VideoWidget", record, sizeof record)), ".result == false"));
}

TEST(AdapterVideo, Watermark)
{
    __QXDEV_WATERMAKE_CFG mark{};
    mark.nKey = 2;
    setText(mark.szStr, "old");
    EXPECT_EQ(deserialize(binaryWrite("VideoWaterMark", mark), R"([{"Enable":true}])"), 1);
    EXPECT_EQ(mark.nEnable, 1);
    EXPECT_EQ(mark.nKey, 2);
    EXPECT_STREQ(mark.szStr, "old");
    EXPECT_EQ(deserialize(binaryWrite("VideoWaterMark", mark), R"({"String":"Site 4"})"), 1);
    EXPECT_EQ(mark.nKey, 1);
    EXPECT_EQ(jqTable(serializeText(binaryRead("VideoWaterMark", mark))), R"({"Enable":true,"String":"Site 4"})");

    EXPECT_EQ(f5Table("VideoWaterMark", R"({"WaterMark":[{"En":1,"String":"a"}]})"), R"({"Enable":true,"String":"a"})");
    struct {
        const char* device;
        const char* table;
        const char* after;
    } cases[] = {
        {R"({"WaterMark":{"En":1,"String":"a"}})", R"({"String":"b"})", R"({"WaterMark":{"En":0,"String":"b"}})"},
        {R"({"WaterMark":[{"En":1},{"En":1}]})", R"([{"Enable":true,"String":"x"},{}])",
         R"({"WaterMark":[{"En":1,"String":"x"},{"En":0,"String":null}]})"},
        {R"({"WaterMark":{"En":0}})", R"([{"Enable":true}])", R"({"WaterMark":{"En":1,"String":null}})"},
        {R"({"WaterMark":[{"En":0},{"En":1}]})", R"({"Enable":true})", R"({"WaterMark":[{"En":1,"String":null},{"En":1}]})"},
    };
    for (const auto& c : cases) {
        const auto merged = olderTextMerged("VideoWaterMark", c.device, c.table);
        EXPECT_EQ(merged.first, 1);
        EXPECT_EQ(merged.second, c.after) << c.table;
    }
}

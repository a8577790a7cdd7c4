// Colour settings and overlays: hand-written tables back byte for byte, the
// one-way alignment, blend and style values, capacities, and records of an
// older, smaller size.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/VideoColorWidget.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Prepares caller records with their sizes filled in, parses JSON into them and packs them again,
// comparing the text or single fields. The number of records follows from the byte length passed
// in, and that also selects the JSON shape: one colour record is a bare list of settings, several
// are a list of such lists. The text constants are spelled exactly as the packer writes them,
// because the round trips compare bytes.
std::vector<AV_CFG_ChannelVideoColor> colorRecords(size_t count)
{
    std::vector<AV_CFG_ChannelVideoColor> out(count);
    memset(out.data(), 0, count * sizeof out[0]);
    for (auto& record : out) {
        record.nStructSize = sizeof record;
        // Sizes are needed at three levels: the channel, its colours and the time section inside
        // each colour.
        for (auto& color : record.stuColor) {
            color.nStructSize = sizeof color;
            color.stuTimeSection.nStructSize = sizeof color.stuTimeSection;
        }
    }
    return out;
}

std::unique_ptr<AV_CFG_VideoWidget[]> widgetRecords(size_t count)
{
    std::unique_ptr<AV_CFG_VideoWidget[]> out(new AV_CFG_VideoWidget[count]);
    memset(out.get(), 0, count * sizeof(AV_CFG_VideoWidget));
    for (size_t i = 0; i < count; ++i) {
        // The outer size is set on the zeroed record before InitCfgVideoWidget receives it; keep
        // this order.
        out[i].nStructSize = sizeof(AV_CFG_VideoWidget);
        InitCfgVideoWidget(out[i]);
    }
    return out;
}

// Members stand in name order with the packer's spacing. A reordered member would still parse but
// fail the byte comparison.
const std::string kSetting = "{ \"Brightness\" : 50, \"ChromaSuppress\" : 3, \"Contrast\" : 40, \"Gamma\" : 45, \"Hue\" : "
                             "50, \"Saturation\" : 60, \"Style\" : \"Standard\", \"TimeSection\" : \"1 00:00:00-12:00:00\" }";
// Has no braces, so it can be a whole object or be continued with more members. Whatever is
// appended must sort after "Rect", as ShowWeek and Text do.
const std::string kOverlay = "\"BackColor\" : [ 0, 0, 0, 255 ], \"EncodeBlend\" : true, \"EncodeBlendExtra1\" : false, "
                             "\"EncodeBlendExtra2\" : true, \"EncodeBlendExtra3\" : false, \"EncodeBlendSnapshot\" : false, "
                             "\"FrontColor\" : [ 255, 255, 255, 0 ], \"PreviewBlend\" : true, \"Rect\" : [ 0, 0, 100, 50 ]";
// Built from kOverlay, so it must stay below it: these constants are initialised from top to
// bottom. The scale keeps its trailing zeros and the title its raw UTF-8 bytes, since both have to
// come back unchanged.
const std::string kWidget =
    "{ \"ChannelTitle\" : { " + kOverlay + " }, \"Covers\" : [ { " + kOverlay + " } ], \"CustomTitle\" : [ { " + kOverlay +
    ", \"Text\" : \"plate \xe4\xb8\xad\", \"TextAlign\" : 17, \"TitleType\" : \"Plate\" } ], \"FontSize\" : 24, "
    "\"FontSizeExtra1\" : 12, \"FontSizeExtra2\" : 0, \"FontSizeExtra3\" : 0, \"FontSizeMergeSnapshot\" : 0, "
    "\"FontSizeScale\" : 1.500000000000000, \"FontSizeSnapshot\" : 16, \"SensorInfo\" : [ { \"Description\" : [ { \"DevID\" : \"d1\", "
    "\"ID\" : 1, \"PointID\" : \"p1\", \"Text\" : \"21 C\" } ], \"EncodeBlend\" : true, \"PreviewBlend\" : false, "
    "\"Rect\" : [ 1, 2, 3, 4 ] } ], \"TimeTitle\" : { " + kOverlay + ", \"ShowWeek\" : true } }\n";

TEST(VideoColorWidget, HandWrittenTablesPackBackByteForByte)
{
    auto colors = colorRecords(1);
    unsigned retLen = 0;
    const std::string channel = "[ " + kSetting + ", " + kSetting + " ]\n";
    ASSERT_EQ(parse("VideoColor", reply(channel), colors.data(), sizeof colors[0], &retLen), 1);
    // The length reported is in bytes of filled records, not a count of settings.
    EXPECT_EQ(retLen, sizeof colors[0]);
    EXPECT_EQ(pack("VideoColor", colors.data(), sizeof colors[0]), channel);
    auto three = colorRecords(3);
    // The middle channel is null. It still takes up a record, so the length covers three, and it
    // is packed as null again.
    const std::string channels = "[ [ " + kSetting + " ], null, [ " + kSetting + " ] ]";
    ASSERT_EQ(parse("VideoColor", reply(channels), three.data(), 3 * sizeof three[0], &retLen), 1);
    EXPECT_EQ(retLen, 3 * sizeof three[0]);
    EXPECT_EQ(pack("VideoColor", three.data(), 3 * sizeof three[0]),
              "[ [ " + kSetting + " ], null, [ " + kSetting + " ] ]\n");

    auto widgets = widgetRecords(1);
    ASSERT_EQ(parse("VideoWidget", reply(kWidget), widgets.get(), sizeof(AV_CFG_VideoWidget), &retLen), 1);
    EXPECT_EQ(retLen, sizeof(AV_CFG_VideoWidget));
    // The alignment is translated on the way in: 17 in the JSON is stored as 4, and the comparison
    // below shows it going back as 17.
    EXPECT_EQ(widgets[0].stuCustomTitle[0].emTextAlign, 4);
    EXPECT_EQ(pack("VideoWidget", widgets.get(), sizeof(AV_CFG_VideoWidget)), kWidget);
    EXPECT_TRUE(codectest::jqAccepts(kWidget));
}

TEST(VideoColorWidget, OneWayValuesAndCapacities)
{
    auto colors = colorRecords(1);
    unsigned retLen = 0;
    ASSERT_EQ(parse("VideoColor", reply(codectest::arrayOf(R"({"Style":"gentle"})", 30)), colors.data(),
                    sizeof colors[0], &retLen),
              1);
    // 30 settings are sent and the first 24 kept.
    EXPECT_EQ(colors[0].nColorNum, 24);
    // The style is unknown in this spelling and becomes 0, which packs as an empty text. The
    // original word is lost.
    EXPECT_EQ(colors[0].stuColor[0].nStyle, 0);
    EXPECT_NE(pack("VideoColor", colors.data(), sizeof colors[0]).find("\"Style\" : \"\""), std::string::npos);
    retLen = 77; // no table: true, retLen untouched; an object: true and 0
    ASSERT_EQ(parse("VideoColor", reply("null"), colors.data(), sizeof colors[0], &retLen), 1);
    EXPECT_EQ(retLen, 77u);
    ASSERT_EQ(parse("VideoColor", reply("{}"), colors.data(), sizeof colors[0], &retLen), 1);
    EXPECT_EQ(retLen, 0u);

    auto widgets = widgetRecords(1);
    // Each list and text here exceeds its room: nine titles for 8 places, 2000 characters for
    // 1023, three sensors for 2 and 40 characters for 31.
    const std::string title = R"({"PreviewBlend":2,"TextAlign":3,"Text":")" + std::string(2000, 't') + R"("})";
    const std::string sensor = R"({"Description":[{"Text":")" + std::string(40, 's') + R"("}]})";
    const std::string table = "{\"ChannelTitle\":{\"PreviewBlend\":2},\"Covers\":[{\"FrontColor\":[1,2,3],\"Rect\":[1,2,3,4,5]}]"
                              ",\"CustomTitle\":" + codectest::arrayOf(title, 9) + ",\"SensorInfo\":" +
                              codectest::arrayOf(sensor, 3) + "}";
    ASSERT_EQ(parse("VideoWidget", reply(table), widgets.get(), sizeof(AV_CFG_VideoWidget)), 1);
    const AV_CFG_VideoWidget& widget = widgets[0];
    // The blend value is stored as the number sent, 2, and comes out of the packer as true.
    EXPECT_EQ(widget.stuChannelTitle.bPreviewBlend, 2);
    // A colour with three parts or a rectangle with five is not taken over in part: the fields
    // stay 0. Packing still writes a rectangle of four numbers.
    EXPECT_EQ(widget.stuCovers[0].stuFrontColor.nRed, 0);
    EXPECT_EQ(widget.stuCovers[0].stuRect.nLeft, 0);
    EXPECT_EQ(widget.nCustomTitleNum, 8);
    EXPECT_EQ(strlen(widget.stuCustomTitle[0].szText), 1023u);
    EXPECT_EQ(widget.stuCustomTitle[0].emTextAlign, 0);
    EXPECT_EQ(widget.nSensorInfoNum, 2);
    EXPECT_EQ(strlen(widget.stuSensorInfo[0].stuDescription[0].szText), 31u);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VideoWidget", widgets.get(), sizeof(AV_CFG_VideoWidget)));
    EXPECT_TRUE(packed["ChannelTitle"]["PreviewBlend"].asBool());
    // An alignment of 3 is not recognised and was stored as 0, and for 0 the packer leaves the
    // member out.
    EXPECT_FALSE(packed["CustomTitle"].subscript(0).isMember("TextAlign"));
    EXPECT_EQ(packed["Covers"].subscript(0)["Rect"].size(), 4u);
    widgets[0].nCoverNum = 0;
    widgets[0].nCustomTitleNum = 1000; // not trusted beyond the array
    const DuzADE::Json::Value bounded = codectest::jsonOf(pack("VideoWidget", widgets.get(), sizeof(AV_CFG_VideoWidget)));
    // With a count of 0 the list is not written as an empty array: it reads back as null.
    EXPECT_TRUE(bounded["Covers"].isNull());
    EXPECT_EQ(bounded["CustomTitle"].size(), 8u);
    // A table that is a bare number is refused, unlike the null table for colours above, which is
    // accepted.
    EXPECT_EQ(parse("VideoWidget", reply("7"), widgets.get(), sizeof(AV_CFG_VideoWidget)), 0);
    char out[64];
    // The packer is called directly from here on, to see its own return value and output buffer.
    EXPECT_EQ(Media_VideoWidget_Packet(nullptr, sizeof(AV_CFG_VideoWidget), out, sizeof out), 0);
    widgets[0].nStructSize = 0;
    EXPECT_EQ(Media_VideoWidget_Packet(widgets.get(), sizeof(AV_CFG_VideoWidget), out, sizeof out), 0);
    // Unlike 0, a size of -4 is not refused: the call succeeds and writes null in place of a
    // widget.
    widgets[0].nStructSize = -4;
    ASSERT_EQ(Media_VideoWidget_Packet(widgets.get(), sizeof(AV_CFG_VideoWidget), out, sizeof out), 1);
    EXPECT_STREQ(out, "null\n");
}

TEST(VideoColorWidget, OlderRecordsLieBackToBack)
{
    // Two records declared as far as the font-size scale: the second is read
    // right behind the first, and nothing beyond either is touched.
    const unsigned older = offsetof(AV_CFG_VideoWidget, dFontSizeScale);
    // The 16 extra bytes keep the 0xEE pattern and reveal a write past the second record.
    std::vector<unsigned char> buffer(2 * older + 16, 0xEE);
    for (int i = 0; i < 2; ++i) {
        auto widget = widgetRecords(1);
        widget[0].nStructSize = older;
        // The loop index serves as a marker: the first record has ShowWeek off and the second on,
        // so a wrong step between them shows up when they are packed.
        widget[0].stuTimeTitle.bShowWeek = i;
        // Copies only the declared bytes. The step from one record to the next is the declared
        // size, not sizeof.
        memcpy(buffer.data() + i * older, widget.get(), older);
    }
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VideoWidget", buffer.data(), 2 * older));
    ASSERT_EQ(packed.size(), 2u);
    EXPECT_FALSE(packed.subscript(0)["TimeTitle"]["ShowWeek"].asBool());
    EXPECT_TRUE(packed.subscript(1)["TimeTitle"]["ShowWeek"].asBool());
    // The scale lies beyond the declared size, so it packs as 0 and not as whatever follows in the
    // buffer.
    EXPECT_EQ(packed.subscript(1)["FontSizeScale"].asDouble(), 0.0);
    // Parsing has to use the same short step; with full-size steps the second record would run
    // into the guard bytes.
    ASSERT_EQ(parse("VideoWidget", reply(R"([{"FontSize":9},{"TimeTitle":{"ShowWeek":true}}])"), buffer.data(),
                    2 * older),
              1);
    EXPECT_EQ(buffer[2 * older], 0xEE);
}

} // namespace

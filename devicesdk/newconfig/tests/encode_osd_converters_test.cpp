// The encode and OSD converters on single JSON values: the text protocol's
// "Encode", the JSON-RPC "Encode" entries and the "VideoWidget" titles.
#include <gtest/gtest.h>

#include <cstring>

#include "NewConfigTestSupport.h"
#include "newconfig/EncodeOsdConverters.h"

using DuzADE::Json::Value;
using DuzADE::Json::WriteText;
using ncfgtest::parse;

namespace {

template <class T>
T sizedFormat(int formatType = 0)
{
    T info{};
    info.dwSize = sizeof(T);
    info.emFormatType = formatType;
    return info;
}

const char kChannel[] = R"({"Encode":{
  "MainFormat":[{"VideoEn":1,"AudioEn":1,"video":{"Compression":"H.265","Width":1920,"Height":1080,
                 "BitRateControl":"VBR","BitRate":4096,"FPS":25,"GOP":50,"Quality":4},"Video":{"Pack":"QXAV"}},
                {"VideoEn":0,"video":{"Compression":"HEVC","BitRateControl":"vbr"}},
                {"VideoEn":true,"video":{"Compression":"MJPG","Width":352}}],
  "ExtraFormat":[{"video":{"Width":640}},{"AudioEn":true,"video":{"Compression":"H.264","Width":704,"FPS":12.5},
                 "Video":{"Pack":"Other"}}],
  "SnapFormat":[{"TimingEn":true,"Video":{"Compression":"MJPG","Width":704,"FPS":-5,"Quality":3}}],
  "Audio":{"Format":"G.711Mu"}}})";

} // namespace

TEST(DevNewConfigEncodeConverters, TextProtocolVideoByFormatType)
{
    const Value root = parse(kChannel);
    struct Case {
        int type;
        int compression, width, control, enable;
        float fps;
    } cases[] = {
        {1, 8, 1920, 1, 1, 25.0f}, // "H.265"
        {2, 10, 0, 2, 0, 0.0f},    // "HEVC" and "vbr" are not in the tables
        {3, 5, 352, 2, 1, 0.0f},   // MainFormat[2]
        {5, 7, 704, 2, 0, 12.5f},  // ExtraFormat[1]
        {6, 10, 0, 2, 0, 0.0f},    // no ExtraFormat[2]
    };
    for (const Case& c : cases) {
        auto info = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(c.type);
        GetVideoOptFromEncode(root, &info);
        EXPECT_EQ(c.type, info.emFormatType);
        EXPECT_EQ(c.compression, info.emCompression) << c.type;
        EXPECT_EQ(c.width, info.nWidth) << c.type;
        EXPECT_EQ(c.control, info.emBitRateControl) << c.type;
        EXPECT_EQ(c.enable, info.bVideoEnable) << c.type;
        EXPECT_FLOAT_EQ(c.fps, info.fFrameRate) << c.type;
    }

    // Type 7 is logged and leaves the caller's structure as it was.
    auto seven = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(7);
    seven.nWidth = 99;
    GetVideoOptFromEncode(root, &seven);
    EXPECT_EQ(99, seven.nWidth);

    // No "Encode": zeros, format type included, codes at their not-found values.
    auto none = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(1);
    none.nWidth = 99;
    GetVideoOptFromEncode(parse(R"({"Other":1})"), &none);
    EXPECT_EQ(0, none.emFormatType);
    EXPECT_EQ(0, none.nWidth);
    EXPECT_EQ(10, none.emCompression);
    EXPECT_EQ(2, none.emBitRateControl);

    // An older caller of 16 bytes gets only what its size covers.
    tagNET_ENCODE_VIDEO_INFO older{};
    older.dwSize = 16;
    older.emFormatType = 1;
    older.nWidth = 77;
    GetVideoOptFromEncode(root, &older);
    EXPECT_EQ(8, older.emCompression);
    EXPECT_EQ(77, older.nWidth);
}

TEST(DevNewConfigEncodeConverters, TextProtocolWritesOnlyTheChosenEntry)
{
    auto info = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(5);
    info.bVideoEnable = 1;
    info.emCompression = 8;
    info.nWidth = 1280;
    info.nHeight = 720;
    info.emBitRateControl = 7; // outside the table: the empty text
    info.fFrameRate = 12.5f;
    Value root = parse(R"({"Encode":[{"MainFormat":[{"keep":1}],"ExtraFormat":[{"keep":2},{"keep":3}]}]})");
    SetVideoOptToEncode(root, &info);
    EXPECT_EQ(R"({"Encode":[{"ExtraFormat":[{"keep":2},{"VideoEn":true,"keep":3,"video":{"BitRate":0,)"
              R"("BitRateControl":"","Compression":"H.265","FPS":12.5,"GOP":0,"Height":720,"Quality":0,"Width":1280}}],)"
              R"("MainFormat":[{"keep":1}]}]})",
              WriteText(root));

    for (int type : {0, -1, 7}) {
        Value same = parse(R"({"Encode":{"MainFormat":[{}]}})");
        auto other = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(type);
        SetVideoOptToEncode(same, &other);
        EXPECT_EQ(R"({"Encode":{"MainFormat":[{}]}})", WriteText(same)) << type;
    }
}

TEST(DevNewConfigEncodeConverters, TextProtocolPackAudioAndSnapshot)
{
    const Value root = parse(kChannel);
    struct PackRead {
        int type, pack;
    } reads[] = {{1, 1}, {5, 0}, {0, 0}, {8, 0}};
    for (const PackRead& r : reads) {
        auto pack = sizedFormat<tagNET_ENCODE_VIDEO_PACK_INFO>(r.type);
        GetVideoPackFromEncode(root, &pack);
        EXPECT_EQ(r.pack, pack.emPackType) << r.type;
    }
    // Read from "Video", written under "video".
    struct PackWrite {
        int pack;
        const char* text;
    } writes[] = {{1, "QXAV"}, {2, "PS"}, {0, ""}, {3, ""}};
    for (const PackWrite& w : writes) {
        Value out = parse(R"({"Encode":{}})");
        auto pack = sizedFormat<tagNET_ENCODE_VIDEO_PACK_INFO>(1);
        pack.emPackType = w.pack;
        SetVideoPackToEncode(out, &pack);
        EXPECT_EQ(w.text, out["Encode"]["MainFormat"].subscript(0)["video"]["Pack"].asString()) << w.pack;
    }

    tagNET_ENCODE_AUDIO_COMPRESSION_INFO audio{};
    audio.dwSize = sizeof(audio);
    audio.emFormatType = 4;
    GetAudioCompressionFromEncode(root, &audio);
    EXPECT_EQ(3, audio.emCompression); // "G.711Mu", whatever the format type
    EXPECT_EQ(0, audio.bAudioEnable);
    audio.emFormatType = 1;
    GetAudioCompressionFromEncode(root, &audio);
    EXPECT_EQ(1, audio.bAudioEnable);
    for (int code : {0, 6}) {
        Value out = parse(R"({"Encode":{"Audio":{"Format":"AAC"}}})");
        audio.emCompression = code;
        SetAudioCompressionToEncode(out, &audio);
        EXPECT_EQ("", out["Encode"]["Audio"]["Format"].asString()) << code;
    }

    tagNET_ENCODE_SNAP_INFO snap{};
    snap.dwSize = sizeof(snap);
    snap.emSnapType = 1;
    GetSnapInfoFromEncode(root, &snap);
    EXPECT_FLOAT_EQ(0.2f, snap.fFPS); // -5: one frame every five seconds
    EXPECT_EQ(5, snap.emCompression);
    EXPECT_EQ(1, snap.bSnapEnable);
    snap.emSnapType = 2; // no such entry: not-found codes
    GetSnapInfoFromEncode(root, &snap);
    EXPECT_EQ(10, snap.emCompression);
    EXPECT_EQ(0, snap.nWidth);

    struct SnapWrite {
        float fps;
        const char* text;
    } rates[] = {{0.2f, "0.0"}, {-5.0f, "0.20000000000000001"}, {3.7f, "3.0"}, {1e30f, "2147483647.0"}};
    snap.emCompression = 7;
    for (const SnapWrite& r : rates) {
        Value out = parse(R"({"Encode":{"SnapFormat":[{}]}})");
        snap.emSnapType = 1;
        snap.fFPS = r.fps;
        SetSnapInfoToEncode(out, &snap);
        EXPECT_EQ(std::string(R"({"Encode":{"SnapFormat":[{"TimingEn":false,"Video":{"Compression":"H.264","FPS":)") +
                      r.text + R"(,"Height":0,"Quality":0,"QualityRange":0,"Width":0}}]}})",
                  WriteText(out))
            << r.fps;
    }
    Value two = parse(R"({"Encode":{"SnapFormat":[{}]}})");
    snap.emSnapType = 2; // past the entries: nothing written
    SetSnapInfoToEncode(two, &snap);
    EXPECT_EQ(R"({"Encode":{"SnapFormat":[{}]}})", WriteText(two));
}

TEST(DevNewConfigEncodeConverters, ChannelTitleOfTheTextProtocol)
{
    const Value root = parse(R"({"Encode":{"ChnTitle":{"Show":true,"FrontColor":{"Red":1,"Green":2,"Blue":3,"Alpha":4},
                                 "Rect":{"Left":10,"Top":20,"Right":30,"Bottom":40}}}})");
    for (int blend : {1, 2}) {
        tagNET_OSD_CHANNEL_TITLE title{};
        title.dwSize = sizeof(title);
        title.emOsdBlendType = blend;
        GetChannelTitleFromEncode(root, &title);
        EXPECT_EQ(blend == 1 ? 1 : 0, title.bEncodeBlend);
        EXPECT_EQ(4, title.stuFrontColor.nAlpha);
        EXPECT_EQ(40, title.stuRect.nBottom);
    }
    tagNET_OSD_CHANNEL_TITLE kept{};
    kept.dwSize = sizeof(kept);
    kept.bEncodeBlend = 5;
    GetChannelTitleFromEncode(parse(R"({"Encode":7})"), &kept);
    EXPECT_EQ(5, kept.bEncodeBlend);

    Value out = parse(R"({"Encode":{}})");
    kept.emOsdBlendType = 2;
    SetChannelTitleToEncode(out, &kept);
    EXPECT_FALSE(out["Encode"]["ChnTitle"].isMember("Show"));
    EXPECT_EQ(0, out["Encode"]["ChnTitle"]["Rect"]["Left"].asInt());
}

TEST(DevNewConfigEncodeConverters, JsonRpcEntries)
{
    struct Case {
        const char* control;
        int expected;
    } cases[] = {{"vbr", 1}, {"CBR", 0}, {"Cbr", 0}, {"ABR", 6}};
    for (const Case& c : cases) {
        auto info = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(2);
        info.emBitRateControl = 6;
        ParseEncodeVideoInfo(parse(std::string(R"({"VideoEnable":true,"Video":{"Compression":"HEVC","FPS":12.5,"BitRateControl":")") +
                                   c.control + "\"}}"),
                             info);
        EXPECT_EQ(c.expected, info.emBitRateControl) << c.control;
        EXPECT_EQ(10, info.emCompression);
        EXPECT_EQ(2, info.emFormatType);
        EXPECT_FLOAT_EQ(12.5f, info.fFrameRate);
    }
    Value root;
    auto info = sizedFormat<tagNET_ENCODE_VIDEO_INFO>(2);
    info.emCompression = 9;
    info.emBitRateControl = 4;
    PacketEncodeVideoInfo(root, "MainFormat", 1, info);
    EXPECT_EQ(R"({"MainFormat":[null,{"Video":{"BitRate":0,"BitRateControl":"CBR","Compression":"SVAC","FPS":0.0,)"
              R"("GOP":0,"Height":0,"Quality":0,"Width":0},"VideoEnable":false}]})",
              WriteText(root));
}

TEST(DevNewConfigEncodeConverters, GetJFormatChoosesTheEntry)
{
    struct Case {
        int type, result;
        const char* name;
        int index;
    } cases[] = {{1, 1, "MainFormat", 0}, {3, 1, "MainFormat", 2}, {4, 1, "ExtraFormat", 0},
                 {5, 1, "ExtraFormat", 1}, {0, 0, "", -1},          {7, 0, "", -1}};
    for (const Case& c : cases) {
        char name[16] = {};
        int index = -1;
        EXPECT_EQ(c.result, GetJFormat(Value(), name, &index, c.type)) << c.type;
        EXPECT_STREQ(c.name, name);
        EXPECT_EQ(c.index, index);
    }
}

TEST(DevNewConfigVideoWidgetConverters, TitlesByBlendType)
{
    const Value title = parse(R"({"EncodeBlend":true,"PreviewBlend":false,"EncodeBlendExtra2":true,
                                  "FrontColor":[255,0,0,128],"BackColor":[1,2,3],"Rect":[1,2,3,4],"ShowWeek":true})");
    struct Case {
        int blend, flag;
    } cases[] = {{1, 1}, {6, 0}, {3, 1}, {0, 0}, {9, 0}};
    for (const Case& c : cases) {
        tagNET_OSD_TIME_TITLE time{};
        time.dwSize = sizeof(time);
        time.emOsdBlendType = c.blend;
        time.stuBackColor.nRed = 9;
        GetTimeTitleCfgFromVideoWidget(title, &time);
        EXPECT_EQ(c.flag, time.bEncodeBlend) << c.blend;
        EXPECT_EQ(c.blend, time.emOsdBlendType);
        EXPECT_EQ(128, time.stuFrontColor.nAlpha);
        EXPECT_EQ(0, time.stuBackColor.nRed); // three components: not a colour
        EXPECT_EQ(4, time.stuRect.nBottom);
        EXPECT_EQ(1, time.bShowWeek);
    }

    tagNET_OSD_CHANNEL_TITLE channel{};
    channel.dwSize = sizeof(channel);
    channel.emOsdBlendType = 6;
    channel.bEncodeBlend = 1;
    channel.stuFrontColor = {255, 0, 0, 128};
    Value out = parse(R"({"Keep":1,"EncodeBlend":false})");
    SetChannelTitleCfgToVideoWidget(out, &channel);
    EXPECT_EQ(R"({"BackColor":[0,0,0,0],"EncodeBlend":false,"FrontColor":[255,0,0,128],"Keep":1,)"
              R"("PreviewBlend":true,"Rect":[0,0,0,0]})",
              WriteText(out));
    channel.emOsdBlendType = 0;
    Value noBlend;
    SetChannelTitleCfgToVideoWidget(noBlend, &channel);
    EXPECT_EQ(R"({"BackColor":[0,0,0,0],"FrontColor":[255,0,0,128],"Rect":[0,0,0,0]})", WriteText(noBlend));
}

TEST(DevNewConfigVideoWidgetConverters, CustomTitlesAndAlignment)
{
    Value titles(Json::arrayValue);
    for (int i = 0; i < 10; ++i) {
        Value& t = titles.subscript(i);
        t["EncodeBlend"] = true;
        t["Text"] = "T" + std::to_string(i);
        t["TextAlign"] = i == 0 ? 17 : i == 1 ? 3 : 256;
    }
    titles.subscript(2).removeMember("TextAlign");
    auto custom = std::make_unique<tagNET_OSD_CUSTOM_TITLE>();
    *custom = {};
    custom->dwSize = sizeof(*custom);
    custom->emOsdBlendType = 1;
    GetCustomTitleCfgFromVideoWidget(titles, custom.get());
    EXPECT_EQ(8, custom->nCustomTitleNum);
    EXPECT_STREQ("T7", custom->stuCustomTitle[7].szText);
    EXPECT_EQ(1, custom->stuCustomTitle[7].bEncodeBlend);

    *custom = {};
    custom->dwSize = sizeof(*custom);
    GetCustomTitleCfgFromVideoWidget(titles, custom.get()); // blend type 0: only the count
    EXPECT_EQ(8, custom->nCustomTitleNum);
    EXPECT_STREQ("", custom->stuCustomTitle[0].szText);

    // Writing: a count past 8 (or negative, read unsigned) writes eight; the
    // text field need not be terminated.
    custom->emOsdBlendType = 1;
    custom->nCustomTitleNum = -1;
    memset(custom->stuCustomTitle[0].szText, 'x', sizeof(custom->stuCustomTitle[0].szText));
    Value written;
    SetCustomTitleCfgToVideoWidget(written, custom.get());
    EXPECT_EQ(8u, written.size());
    EXPECT_EQ(1024u, written.subscript(0)["Text"].asString().size());

    tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN align{};
    align.dwSize = sizeof(align);
    GetCustomTitleTextAlignFromVideoWidget(titles, &align);
    EXPECT_EQ(8, align.nCustomTitleNum);
    EXPECT_EQ(4, align.emTextAlign[0]); // 17
    EXPECT_EQ(0, align.emTextAlign[1]); // 3 is no alignment
    EXPECT_EQ(0, align.emTextAlign[2]); // missing
    EXPECT_EQ(9, align.emTextAlign[3]); // 256

    Value out = parse(R"([{"TextAlign":5},{"TextAlign":5},{"TextAlign":5}])");
    align.nCustomTitleNum = 3;
    align.emTextAlign[0] = 4;
    align.emTextAlign[1] = 0;
    align.emTextAlign[2] = 10;
    SetCustomTitleTextAlignToVideoWidget(out, &align);
    EXPECT_EQ(R"([{"TextAlign":17},{"TextAlign":5},{"TextAlign":5}])", WriteText(out));
}

TEST(DevNewConfigVideoWidgetConverters, FontSizesAndGpsTitle)
{
    Value widget = parse(R"({"FontSizeScale":1.5,"FontSize":24,"FontSizeMergeSnapshot":7})");
    tagNET_OSD_COMM_INFO comm{};
    comm.dwSize = sizeof(comm);
    GetOsdCommInfoFromVideoWidget(widget, &comm);
    EXPECT_DOUBLE_EQ(1.5, comm.fFontSizeScale);
    EXPECT_EQ(24, comm.nFontSize);
    EXPECT_EQ(7, comm.nFontSizeMergeSnapshot);
    comm.nFontSizeExtra1 = 3;
    SetOsdCommInfoToVideoWidget(widget, &comm);
    EXPECT_EQ(3, widget["FontSizeExtra1"].asInt());
    EXPECT_DOUBLE_EQ(1.5, widget["FontSizeScale"].asDouble());

    tagNET_OSD_GPS_TITLE gps{sizeof(tagNET_OSD_GPS_TITLE), 0};
    GetGPSTitleCfgFromVideoWidget(parse(R"({"EncodeBlend":true})"), &gps);
    EXPECT_EQ(1, gps.bEncodeBlend);
    // A structure whose size is below 4 is left alone.
    tagNET_OSD_GPS_TITLE tiny{2, 5};
    GetGPSTitleCfgFromVideoWidget(parse(R"({"EncodeBlend":true})"), &tiny);
    EXPECT_EQ(5, tiny.bEncodeBlend);
}

#include <gtest/gtest.h>

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/DdnsProtocolName.h"
#include "Utils/LegacyConfigStrings.h"
#include "configreq/ReqConfigProtocolFix.h"

using Fix = CReqConfigProtocolFix;
using Value = DuzADE::Json::Value;

TEST(AdapterValues, ImageSizesByStandard)
{
    struct Case {
        int standard, width, height, expected;
    };
    const Case cases[] = {
        {1, 960, 480, 28},  // the wide D1 size of NTSC
        {0, 960, 480, -5},  // matches no PAL row: the index stays
        {0, 960, 576, 28}, {1, 704, 480, 0}, {0, 704, 576, 0},
        {2, 704, 576, -5},  // rows of a standard match only standards 0 and 1
        {2, 640, 480, 5},   {0, 160, 90, 32}, {1, 1920, 1080, 18},
    };
    for (const Case& c : cases) {
        int size = -5;
        Fix::Video_WHTo_ImageSize(size, c.standard, c.width, c.height);
        EXPECT_EQ(size, c.expected) << c.standard << " " << c.width << "x" << c.height;
    }
    int width = -1, height = -1;
    Fix::Video_ImageSize_ToWH(28, 1, width, height);
    EXPECT_EQ(width * 10000 + height, 960 * 10000 + 576);
    Fix::Video_ImageSize_ToWH(3, 7, width, height); // any non-zero standard is NTSC
    EXPECT_EQ(width * 10000 + height, 352 * 10000 + 240);
    Fix::Video_ImageSize_ToWH(33, 0, width, height);
    EXPECT_EQ(width * 10000 + height, 352 * 10000 + 240);
}

TEST(AdapterValues, RecordMaskMovesItsBits)
{
    const struct {
        int legacy, table;
    } cases[] = {{15, 23}, {1, 2}, {4, 1}, {2, 4}, {8, 16}, {16 | 32, 0}};
    for (const auto& c : cases) {
        tagQX_TSECT section{c.legacy, 1, 2, 3, 23, 59, 58};
        Value text;
        EXPECT_EQ(Fix::PacketRecordTime(section, text), 1);
        EXPECT_EQ(text.asString(), std::to_string(c.table) + " 01:02:03-23:59:58");
        tagQX_TSECT back{};
        EXPECT_EQ(Fix::ParseRecordTime(back, text.asCString()), 1);
        EXPECT_EQ(back.iEnable, c.legacy & 15) << c.legacy;
        EXPECT_EQ(back.iEndSec, 58);
    }
    tagQX_TSECT kept{9, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Fix::ParseRecordTime(kept, "3 01:02:03-04:05"), 0);
    EXPECT_EQ(kept.iEnable, 9);
    EXPECT_EQ(kept.iEndHour, 4); // the time fields read before the gap are kept

    tagQX_TSECT normal{1, 8, 0, 0, 18, 30, 0};
    Value text;
    Fix::PacketNormalTime(normal, text);
    EXPECT_EQ(text.asString(), "1 08:00:00-18:30:00");
    Fix::PacketNormalTimeEx(normal, text);
    EXPECT_EQ(text.asString(), "08:00:00-18:30:00");
    tagQX_TSECT read{};
    EXPECT_TRUE(Fix::ParseNormalTimeEx(read, "08:00:00-18:30:00"));
    EXPECT_FALSE(Fix::ParseNormalTime(read, "08:00:00-18:30:00"));
}

TEST(AdapterValues, NamedCodes)
{
    EXPECT_EQ(Fix::Video_H264("high"), 4); // profiles ignore case
    EXPECT_EQ(Fix::Video_H264("Ultra"), -1);
    EXPECT_EQ(Fix::Video_H264(0), "");
    EXPECT_EQ(Fix::Video_H264(2), "Main");
    EXPECT_EQ(Fix::Video_BitRateControl("vbr"), -1);
    EXPECT_EQ(Fix::Video_BitRateControl("VBR"), 1);
    EXPECT_EQ(Fix::Video_BitRateControl(2), "");
    EXPECT_EQ(Fix::Audio_Compression("G.726"), 0);
    EXPECT_EQ(Fix::Audio_Compression("AAC"), 4);
    EXPECT_EQ(Fix::Audio_Compression(5), "");
    EXPECT_EQ(Fix::ConvertWhiteBalanceToByte("auto"), 0); // exact case
    EXPECT_EQ(Fix::ConvertWhiteBalanceToByte("CustomColorTemperature"), 11);
    EXPECT_EQ(Fix::ConvertWhiteBalanceToString(12), "Disable");
    EXPECT_EQ(Fix::ConvertSignalFormatToByte("1080sF"), 5);
    EXPECT_EQ(Fix::ConvertSignalFormatToString(6), "Inside");
    EXPECT_EQ(Fix::DateFix_2To3(0), -1);
    EXPECT_EQ(Fix::DateFix_2To3(1), 7);
    EXPECT_EQ(Fix::DateFix_2To3(9), 7);
    EXPECT_EQ(Fix::DateFix_3To2(-1), 0);
    EXPECT_EQ(Fix::DateFix_3To2(7), 1);
    EXPECT_EQ(Fix::DateFix_3To2(3), 5);
    EXPECT_EQ(DdnsProtocolName("velkor DDNS"), "QXDDNS");
    EXPECT_EQ(DdnsProtocolName("NO-IP DDNS"), "NO-IP DDNS");
}

TEST(AdapterValues, AudioFormatsBetweenTheTwoForms)
{
    Value target = "kept";
    EXPECT_EQ(Fix::ConvertAudioFormatF5ToF6(Value(), target), 0);
    EXPECT_EQ(target.asString(), "kept");
    EXPECT_EQ(Fix::ConvertAudioFormatF5ToF6(Value(3), target), 1);
    EXPECT_EQ(target.asInt(), 3);
    Fix::ConvertAudioFormatF5ToF6(Value("G711U"), target);
    EXPECT_EQ(target.asString(), "G.711Mu");
    Fix::ConvertAudioFormatF6ToF5(Value("G.711A"), target);
    EXPECT_EQ(target.asString(), "G711A");
    Fix::ConvertAudioFormatF6ToF5(Value("G711A"), target);
    EXPECT_EQ(target.asString(), "G711A");
}

TEST(AdapterValues, StreamPolicy)
{
    QXDEV_TRANSFER_STRATEGY_CFG policy{12, 1, 1};
    Fix::Parse_StreamPolicy(Value("none"), policy);
    EXPECT_EQ(policy.bEnable, 0);
    EXPECT_EQ(policy.iStrategy, 1); // "None" leaves the strategy
    Fix::Parse_StreamPolicy(Value("autoadapt"), policy);
    EXPECT_EQ(policy.bEnable * 10 + policy.iStrategy, 12);
    Fix::Parse_StreamPolicy(Value(), policy); // missing clears both
    EXPECT_EQ(policy.bEnable * 10 + policy.iStrategy, 0);

    Value text;
    Fix::Packet_StreamPolicy(text, QXDEV_TRANSFER_STRATEGY_CFG{12, 1, 1});
    EXPECT_EQ(text.asString(), "Fluency");
    Fix::Packet_StreamPolicy(text, QXDEV_TRANSFER_STRATEGY_CFG{12, 0, 2});
    EXPECT_EQ(text.asString(), "None");
    Value untouched;
    Fix::Packet_StreamPolicy(untouched, QXDEV_TRANSFER_STRATEGY_CFG{12, 1, 7});
    EXPECT_TRUE(untouched.isNull());
}

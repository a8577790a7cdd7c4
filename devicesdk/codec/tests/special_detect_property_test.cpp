// Special detect-region properties both ways, and the date-time text the
// configuration packers write.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "codec/CfgHelpers.h"
#include "codec/SpecialDetectProperty.h"

using DuzADE::Json::Value;
using codectest::jsonOf;

TEST(SpecialDetectProperty, ParseCountsPresentElements)
{
    int props[4] = {};
    int count = 0;
    EXPECT_EQ(ParseSpecialDetectPropertys(jsonOf(R"(["highlight", null, "IrregularBlink", "Blink"])"), 4, props, &count),
              1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(props[0], EM_SPECIAL_DETECT_PROPERTY_HIGHLIGHT);
    EXPECT_EQ(props[1], 0);
    EXPECT_EQ(props[2], EM_SPECIAL_DETECT_PROPERTY_IRREGULARBLINK);
    EXPECT_EQ(props[3], 0);
    EXPECT_EQ(ParseSpecialDetectPropertys(jsonOf("[]"), 4, nullptr, &count), 0);
}

TEST(SpecialDetectProperty, PacketLeavesUnknownValuesUnset)
{
    const int props[] = {1, 0, 3, 9};
    Value array;
    EXPECT_EQ(PacketSpecialDetectPropertys(props, 4, array), 1);
    EXPECT_EQ(DuzADE::Json::WriteFastText(array), "[ \"Highlight\", null, \"IrregularBlink\" ]\n");
    for (int count : {0, -1}) {
        Value none;
        EXPECT_EQ(PacketSpecialDetectPropertys(props, count, none), 1);
        EXPECT_TRUE(none.isNull()) << count;
    }
    Value untouched;
    EXPECT_EQ(PacketSpecialDetectPropertys(nullptr, 2, untouched), 0);
    EXPECT_TRUE(untouched.isNull());
}

TEST(NetTimeText, SixFieldsZeroPadded)
{
    struct {
        uint32_t fields[6];
        const char* text;
    } const cases[] = {
        {{2020, 1, 2, 3, 4, 5}, "2020-01-02 03:04:05"},
        {{0, 0, 0, 0, 0, 0}, "0000-00-00 00:00:00"},
        {{12345, 12, 31, 23, 59, 59}, "12345-12-31 23:59:59"},
        {{2020, static_cast<uint32_t>(-1), 1, 0, 0, 0}, "2020--1-01 00:00:00"},
        {{static_cast<uint32_t>(-2147483647 - 1), static_cast<uint32_t>(-2147483647 - 1), 0, 0, 0, 0},
         "-2147483648--2147483648-00 00:00:00"},
    };
    for (const auto& c : cases) {
        tagCFG_NET_TIME time{};
        time.nStructSize = 5;
        time.dwYear = c.fields[0];
        time.dwMonth = c.fields[1];
        time.dwDay = c.fields[2];
        time.dwHour = c.fields[3];
        time.dwMinute = c.fields[4];
        time.dwSecond = c.fields[5];
        Value text;
        EXPECT_TRUE(JsonTime::pack(text, time));
        EXPECT_EQ(text.asString(), c.text);
        EXPECT_EQ(time.nStructSize, 5);
    }
}

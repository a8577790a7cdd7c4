// Text, byte-order and charset functions, JSON string access, the word
// splitter and the JSON array access.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/AddressFunctions.h"
#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"

namespace {

TEST(DevSdkText, CaseInsensitiveComparisonUpperCasesBothSides)
{
    EXPECT_EQ(_stricmp("abc", "ABC"), 0);
    EXPECT_GT(_stricmp("a_", "aa"), 0);
    EXPECT_LT(_stricmp("abc", "abd"), 0);
    EXPECT_EQ(_strnicmp("VideoX", "videoY", 5), 0);
    char text[] = "MiXeD_1";
    EXPECT_STREQ(_strupr(text), "MIXED_1");
    EXPECT_STREQ(_strlwr(text), "mixed_1");
}

TEST(DevSdkText, ItoaReverseAndLastOccurrence)
{
    char buffer[16];
    EXPECT_STREQ(itoa(0, buffer, 10), "0");
    EXPECT_STREQ(itoa(1234, buffer, 10), "1234");
    EXPECT_STREQ(itoa(255, buffer, 16), "ff");
    EXPECT_STREQ(_strrev(nullptr), "");
    char aaa[] = "aaa";
    EXPECT_EQ(__rfind(aaa, "aa"), aaa);
    char path[] = "a/b/c";
    EXPECT_EQ(__rfind(path, "/"), path + 3);
    EXPECT_EQ(__rfind(path, "x"), nullptr);
}

TEST(DevSdkText, PackedTimeAndFieldByteConvertersAreInverse)
{
    // 2017-11-20 10:30:15: second, minute, hour, day, month, year-2000 from the LSB.
    const unsigned little = 15u | 30u << 6 | 10u << 12 | 20u << 17 | 11u << 22 | 17u << 26;
    unsigned char bytes[4];
    INT_BigToLittle(&little, bytes);
    unsigned big = 0;
    QXTIME_LittleToBig(bytes, &big);
    EXPECT_EQ(big, 17u | 11u << 6 | 20u << 10 | 10u << 15 | 30u << 20 | 15u << 26);
    for (unsigned seed : {0u, 1u, 0xFFFFFFFFu, 0x12345678u, 0x80000001u}) {
        unsigned char in[4], out[4];
        INT_BigToLittle(&seed, in);
        unsigned middle;
        QXTIME_LittleToBig(in, &middle);
        QXTIME_BigToLittle(&middle, out);
        EXPECT_EQ(std::memcmp(in, out, 4), 0) << seed;
    }
    for (int value = 0; value < 256; ++value) {
        const auto in = static_cast<unsigned char>(value);
        unsigned char middle, out;
        FS_LittleToBig(&in, &middle);
        FS_BigToLittle(&middle, &out);
        EXPECT_EQ(out, in);
    }
    const unsigned char fs = 0x5 | 0x2 << 4 | 0x3 << 6;
    unsigned char fsBig;
    FS_LittleToBig(&fs, &fsBig);
    EXPECT_EQ(fsBig, 0x3 | 0x2 << 2 | 0x5 << 4);
}

TEST(DevSdkText, ConvertersCopyWithinTheirBounds)
{
    char out[8];
    memset(out, 'z', sizeof out);
    EXPECT_EQ(ConvertUtf8ToAnsi("abc", 3, out, 1), 0);
    EXPECT_EQ(ConvertUtf8ToAnsi("abc", 3, out, 8), 7);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(ConvertAnsiToUtf8("abcdefghij", 10, out, 4), 3);
    EXPECT_EQ(ConvertUtf8ToAnsi(nullptr, 3, out, 8), 0);
    // The zero-terminated copy never writes past the destination.
    char small[4];
    Change_Utf8_Assic(reinterpret_cast<const unsigned char*>("longer than four"), small, sizeof small);
    EXPECT_STREQ(small, "lon");
}

TEST(DevSdkText, JsonStringsAreCutToTheFieldAndRefusedForOtherTypes)
{
    DuzADE::Json::Value value("abcdef");
    char field[4];
    for (bool convert : {false, true}) {
        EXPECT_TRUE(GetJsonString(value, field, sizeof field, convert));
        EXPECT_STREQ(field, "abc");
    }
    EXPECT_FALSE(GetJsonString(DuzADE::Json::Value(5), field, sizeof field, true));
    EXPECT_STREQ(field, "");
    DuzADE::Json::Value target(7);
    EXPECT_FALSE(SetJsonString(target, nullptr, true));
    EXPECT_EQ(target.asInt(), 7);
    EXPECT_TRUE(SetJsonString(target, "", true));
    EXPECT_TRUE(target.isString());
}

TEST(DevSdkText, ProtocolValueNeedsRoomForItsTerminator)
{
    const char reply[] = "ParameterName:Dahua.Name\r\nResult:OK\r\n\r\n";
    char value[3];
    EXPECT_NE(GetProtocolValue(reply, "Result:", "\r\n", value, 3), nullptr);
    EXPECT_STREQ(value, "OK");
    EXPECT_EQ(GetProtocolValue(reply, "Result:", "\r\n", value, 2), nullptr);
    EXPECT_EQ(GetProtocolValue(reply, "Missing:", "\r\n", value, 3), nullptr);
}

struct SplitCase {
    const char* text;
    const char* separator;
    bool trim;
    std::vector<std::string> words;
};

TEST(DevSdkStrParse, SplitsTrimsAndAddsTheFinalEmptyWord)
{
    const SplitCase cases[] = {
        {"a:b:c", ":", true, {"a", "b", "c"}},   {"a::b", ":", true, {"a", "", "b"}},
        {":a", ":", true, {"", "a"}},            {"a:", ":", true, {"a", ""}},
        {":", ":", true, {"", ""}},              {" a : b ", ":", true, {"a", "b"}},
        {" a : b ", ":", false, {" a ", " b "}}, {"\tw\r\n:v\f", ":", true, {"w", "v\f"}},
        {"x&&y&&", "&&", true, {"x", "y", ""}},  {"a&&&b", "&&", true, {"a", "&b"}},
        {"aX", "x", true, {"aX", ""}},
    };
    for (const SplitCase& c : cases) {
        CStrParse parser;
        parser.setSpliter(c.separator);
        parser.setTrim(c.trim);
        ASSERT_TRUE(parser.Parse(c.text)) << c.text;
        std::vector<std::string> words;
        for (size_t i = 0; i < parser.Size(); ++i) words.push_back(parser.getWord(static_cast<int>(i)));
        EXPECT_EQ(words, c.words) << c.text;
    }
    CStrParse parser;
    EXPECT_FALSE(parser.Parse(""));
    EXPECT_EQ(parser.Size(), 0u);
}

TEST(DevSdkStrParse, CursorAndFallbackWords)
{
    CStrParse parser;
    ASSERT_TRUE(parser.Parse("p:q:r"));
    EXPECT_EQ(parser.getWord(-1), "p");
    EXPECT_EQ(parser.getWord(-1), "q");
    EXPECT_EQ(parser.getWord(0), "p");
    EXPECT_EQ(parser.getWord(-1), "q");
    EXPECT_EQ(parser.getWord(5), "Access Violation! Possibly a fatal error, check your code.");
    EXPECT_EQ(parser.getWord(-1), "Access Violation! Possibly a fatal error, check your code.");

    CStrParse numbers("12:x", ":");
    EXPECT_EQ(numbers.getValue(-1), 12);
    EXPECT_EQ(numbers.getValue(-1), 0);
    EXPECT_EQ(numbers.getWord(9), "");
}

TEST(DevSdkStrParse, PrimitivesSplitAndTrimInPlace)
{
    char text[] = "one::two";
    char word[16];
    EXPECT_EQ(split_str(text, word, text, "::", 0), 0);
    EXPECT_STREQ(word, "one");
    EXPECT_STREQ(text, "two");
    EXPECT_EQ(split_str("", word, text, ":", 0), -1000);
    char blanks[] = " \t x \r\n";
    EXPECT_EQ(trim_blank(blanks, 0), 6);
    EXPECT_STREQ(blanks, "x");
}

TEST(DevSdkJson, SubscriptWritesArraysAndReadsLeniently)
{
    DuzADE::Json::Value value;
    value.subscript(3) = 1;
    EXPECT_TRUE(value.isArray());
    EXPECT_EQ(value.size(), 4u);
    EXPECT_TRUE(value.subscript(0).isNull());

    DuzADE::Json::Value object;
    object["k"] = "v";
    object.subscript(0);
    EXPECT_TRUE(object.isArray());
    EXPECT_EQ(object.size(), 1u);

    DuzADE::Json::Value pair;
    pair.append(1);
    pair.append(2);
    const DuzADE::Json::Value& constant = pair;
    EXPECT_EQ(&constant.subscript(2), &DuzADE::Json::Value::null);
    EXPECT_EQ(&constant.subscript(-1), &DuzADE::Json::Value::null);
    const DuzADE::Json::Value& obj = object;
    EXPECT_EQ(constant.subscript(1).asInt(), 2);
    DuzADE::Json::Value members;
    members["a"] = 1;
    const DuzADE::Json::Value& constMembers = members;
    EXPECT_TRUE(constMembers.subscript(0).isNull());
    (void)obj;

    // A peer's unexpected shape never throws: reads give null, writes reshape.
    DuzADE::Json::Value number(5);
    const DuzADE::Json::Value& constNumber = number;
    EXPECT_TRUE(constNumber["result"].isNull());
    EXPECT_TRUE(constNumber[0u].isNull());
    number["result"] = true;
    EXPECT_TRUE(number.isObject());
    EXPECT_TRUE(number["result"].asBool());

    DuzADE::Json::Value parsed;
    EXPECT_TRUE(DuzADE::Json::ReadText("{\"a\":[1,{\"b\":2}]} trailing", 26, parsed));
    EXPECT_EQ(parsed["a"].subscript(1)["b"].asInt(), 2);
    EXPECT_EQ(DuzADE::Json::WriteText(parsed), "{\"a\":[1,{\"b\":2}]}");
    EXPECT_FALSE(DuzADE::Json::ReadText("{oops", 5, parsed));
    // Past the JSON library's nesting limit: refused, not thrown.
    const std::string deep = std::string(1100, '[') + std::string(1100, ']');
    EXPECT_FALSE(DuzADE::Json::ReadText(deep.data(), deep.size(), parsed));
    EXPECT_TRUE(parsed.isNull());
}

TEST(DevSdkAddress, DottedTextsBothWays)
{
    const unsigned address = Str2Ip("192.168.1.20");
    EXPECT_EQ(address & 0xFF, 192u);
    char text[16];
    EXPECT_STREQ(Ip2Str(address, text), "192.168.1.20");
    // Each part's low byte, as atoi's cast gave it.
    EXPECT_STREQ(Ip2Str(Str2Ip("-1.256.300.4294967295"), text), "255.0.44.255");
    in_addr all{0xFFFFFFFFu};
    const unsigned size16 = 16, size15 = 15;
    EXPECT_STREQ(NET_inet_ntoa(all, text, size16), "255.255.255.255");
    EXPECT_EQ(NET_inet_ntoa(all, text, size15), nullptr);
    macaddr_node_t mac;
    EXPECT_EQ(GetLocalMacAddr(&mac, nullptr), 0);
}

} // namespace

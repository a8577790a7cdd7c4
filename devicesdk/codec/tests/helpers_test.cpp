// Reading rules, the shared record helpers, the parse and pack frame's
// envelope and copy rules, and the configuration-name table.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "codec/ParsPackInfo.h"
#include "rpc/JsonRead.h"

namespace {

using DuzADE::Json::Value;

Value parsedJson(const char* text)
{
    Value value;
    // A non-fatal check, because the fatal ASSERT form cannot be used in a function that returns a
    // value. After a failure the caller goes on with whatever the value holds.
    EXPECT_TRUE(DuzADE::Json::ReadText(text, strlen(text), value)) << text;
    return value;
}

TEST(CodecHelpers, ReadingTable)
{
    // For unsigned values the limit is exclusive: 2147483646 passes, while 2147483647 reads as 0
    // although an int could hold it.
    EXPECT_EQ(CfgAsInt(Value(2147483646u)), 2147483646);
    EXPECT_EQ(CfgAsInt(Value(2147483647u)), 0);
    EXPECT_EQ(CfgAsInt(Value(4000000000u)), 0);
    EXPECT_EQ(CfgAsInt(parsedJson("2147483648")), 0);
    // The lowest int is still in range, and the fraction on the next line is cut toward zero, so
    // -7.9 gives -7 and not -8.
    EXPECT_EQ(CfgAsInt(parsedJson("-2147483648")), -2147483648);
    EXPECT_EQ(CfgAsInt(parsedJson("-7.9")), -7);
    EXPECT_EQ(CfgAsInt(parsedJson("3e10")), 0);
    // Numbers in quotes are not converted, whereas a boolean does count as a number.
    EXPECT_EQ(CfgAsInt(parsedJson("\"12\"")), 0);
    EXPECT_EQ(CfgAsInt(parsedJson("true")), 1);
    EXPECT_EQ(CheckedJson::StringOrBoolText(parsedJson("12")), "");
    EXPECT_EQ(CheckedJson::StringOrBoolText(parsedJson("false")), "false");
    EXPECT_EQ(CheckedJson::UIntOr(parsedJson("-1")), 0u);
    EXPECT_FALSE(jsonread::truthy(parsedJson("\"\"")));
    // An array is judged by having an element, not by what the element is; the 0 inside does not
    // make it false.
    EXPECT_TRUE(jsonread::truthy(parsedJson("[0]")));
    // Member and element reads of the wrong kinds give null, never throw.
    const Value text = parsedJson("\"x\"");
    // The first read gives null and the second reads from that null, so chains over absent members
    // need no checks between the steps.
    EXPECT_TRUE(text["a"]["b"].isNull());
    EXPECT_TRUE(text.subscript(3).isNull());
}

TEST(CodecHelpers, SectionsAndTimes)
{
    tagCFG_TIME_SECTION section{};
    // The missing end seconds make this fail, but the fields before them are already stored. On
    // false the section may be partly overwritten.
    EXPECT_FALSE(getTimeScheduleFromStr(section, "1 08:00:00-09:30"));
    EXPECT_EQ(section.nEndMin, 30);
    EXPECT_TRUE(getTimeScheduleFromStr(section, "3 8:00:00-09:30:05"));
    EXPECT_EQ(section.dwRecordMask, 3);
    EXPECT_EQ(section.nBeginHour, 8);

    AV_CFG_TimeSection versioned{};
    // An arbitrary size that parsing must leave alone, since this field belongs to the caller and
    // does not come from the text.
    versioned.nStructSize = 99;
    EXPECT_FALSE(TimeSection::parse(Value(""), versioned));
    ASSERT_TRUE(TimeSection::parse(Value("1 00:00:00-23:59:59"), versioned));
    EXPECT_EQ(versioned.nEndSec, 59);
    EXPECT_EQ(versioned.nStructSize, 99);
    Value packedSection;
    // Two digits are a minimum width, not a limit: the packer writes an hour out of range as it
    // stands.
    versioned.nBeginHour = 123;
    TimeSection::pack(packedSection, versioned);
    EXPECT_EQ(packedSection.asString(), "1 123:00:00-23:59:59");

    tagCFG_NET_TIME time{};
    // As with sections, a date without a time is reported as failed while its day has been stored.
    EXPECT_FALSE(JsonTime::parse(Value("2024-02-29"), time));
    EXPECT_EQ(time.dwDay, 29u);
    EXPECT_FALSE(JsonTime::parse(Value(20240229), time));
    ASSERT_TRUE(GetTimeStructFromStr("2024-02-29 23:01:02", time));
    Value packedTime;
    JsonTime::pack(packedTime, time);
    EXPECT_EQ(packedTime.asString(), "2024-02-29 23:01:02");

    tagCFG_NET_TIME_EX utc{};
    // 86400.25 seconds is one day and a quarter second after the epoch, hence 2 January and 250
    // ms. A quarter is exact in binary, so rounding cannot disturb the check.
    GetJsonNetTimeByUTC(Value(86400.25), utc);
    EXPECT_EQ(utc.nDay, 2);
    EXPECT_EQ(utc.nMillisecond, 250);
    // Reusing the same record shows that the earlier 250 ms is overwritten.
    GetJsonNetTimeByUTC(Value(0), utc);
    EXPECT_EQ(utc.nYear, 1970);
    EXPECT_EQ(utc.nMillisecond, 0);
    GetJsonNetTimeByUTC(Value(1e300), utc); // beyond any calendar: the epoch, no overflow
    EXPECT_EQ(utc.nYear, 1970);
}

TEST(CodecHelpers, ShapesAndConnectionWords)
{
    tagCFG_RECT rect{1, 2, 3, 4};
    // Three numbers are refused before any is stored, so the rectangle keeps its old left edge.
    EXPECT_FALSE(JsonRect::parse(parsedJson("[5,6,7]"), rect));
    EXPECT_EQ(rect.nLeft, 1);
    ASSERT_TRUE(JsonRect::parse(parsedJson("[5,6,7,8]"), rect));
    Value packedRect;
    JsonRect::pack(packedRect, rect);
    EXPECT_EQ(DuzADE::Json::WriteFastText(packedRect), "[ 5, 6, 7, 8 ]\n");

    tagAV_CFG_Point point{12, 0, 0};
    EXPECT_FALSE(JsonPoint::parse(parsedJson("[1,2,3]"), point));
    ASSERT_TRUE(JsonPoint::parse(parsedJson("[1,2]"), point));
    EXPECT_EQ(point.nStructSize, 12);
    EXPECT_EQ(point.nY, 2);
    tagAV_CFG_Size size{12, 640, 480};
    Value packedSize;
    // The structure size stays out of the text; just the width and height are packed.
    JsonSize::pack(packedSize, size);
    EXPECT_EQ(DuzADE::Json::WriteFastText(packedSize), "[ 640, 480 ]\n");

    EXPECT_EQ(ConvertConnetType(std::string("UDP")), 1);
    EXPECT_EQ(ConvertConnetType(std::string("udp")), -1);
    EXPECT_EQ(ConvertConnetType(std::string("")), -1);
    // The overload taking a number goes the other way and falls back to AUTO for 7, so an unknown
    // value does not survive a trip through both directions.
    EXPECT_EQ(ConvertConnetType(2), "MCAST");
    EXPECT_EQ(ConvertConnetType(7), "AUTO");
}

TEST(CodecHelpers, ConfigurationNameTable)
{
    ParsPack_mapped row{};
    ASSERT_TRUE(ParsPackInfo::get().find("PowerUp", row));
    // Per-channel and dimension are separate facts: PowerUp is kept per channel with dimension 0,
    // so neither can be derived from the other.
    EXPECT_EQ(row.bPerChannel, 1);
    EXPECT_EQ(row.nChannelDimension, 0);
    ASSERT_TRUE(ParsPackInfo::get().find("AudioMatrixSilence", row));
    EXPECT_EQ(row.nChannelDimension, 2);
    EXPECT_FALSE(ParsPackInfo::get().find("powerup", row)); // exact names only
    EXPECT_FALSE(ParsPackInfo::get().find(nullptr, row));
    // Both calls must return the same object, not two equal tables.
    EXPECT_EQ(&ParsPackInfo::get(), &ParsPackInfo::get());
}

} // namespace

namespace {

TEST(CodecFrame, CopyRules)
{
    DuzADE::Json::Value root;
    root["Name"] = "a";
    root["Enable"] = true;
    // With its newline this is 34 characters, the length from which the sizes in the cases are
    // counted.
    const std::string text = "{ \"Enable\" : true, \"Name\" : \"a\" }\n"; // members in byte order
    const unsigned length = static_cast<unsigned>(text.size());
    struct Case {
        codecframe::Copy rule;
        unsigned outSize;
        const char* expected; // null: refused, buffer untouched
    };
    const std::string noNewline = text.substr(0, text.size() - 1);
    // Each rule is tried on both sides of its limit. For 34 characters, Terminated needs 35 bytes
    // to fit the NUL, Truncating takes 34 by giving up the last character, here the newline, and
    // Short refuses 35 and wants 36.
    const Case cases[] = {
        {codecframe::Copy::Terminated, length, nullptr},
        {codecframe::Copy::Terminated, length + 1, text.c_str()},
        {codecframe::Copy::Truncating, length, noNewline.c_str()},
        {codecframe::Copy::Truncating, length - 1, nullptr},
        {codecframe::Copy::Short, length + 1, nullptr},
        {codecframe::Copy::Short, length + 2, text.c_str()},
    };
    for (const Case& c : cases) {
        std::vector<char> out(c.outSize, 'x');
        const bool copied = codecframe::copyText(root, out.data(), c.outSize, c.rule);
        EXPECT_EQ(copied, c.expected != nullptr) << static_cast<int>(c.rule) << " " << c.outSize;
        if (c.expected) EXPECT_STREQ(out.data(), c.expected);
        else EXPECT_EQ(out[0], 'x');
    }
    char empty[8];
    // Without a rule argument the default applies. An empty object is five characters with its
    // newline, so it and the NUL fit into eight bytes.
    ASSERT_TRUE(codecframe::copyText(DuzADE::Json::Value(::Json::objectValue), empty, sizeof empty));
    EXPECT_STREQ(empty, "{  }\n");
}

TEST(CodecFrame, ResultRules)
{
    DuzADE::Json::Value root;
    // The same reply fails here and passes on the next line: CheckedWhenPresent differs from
    // Required just in how it treats an absent result.
    EXPECT_FALSE(codecframe::readReply(R"({"params":{}})", root, codecframe::Result::Required));
    EXPECT_TRUE(codecframe::readReply(R"({"params":{}})", root, codecframe::Result::CheckedWhenPresent));
    EXPECT_FALSE(codecframe::readReply(R"({"result":0})", root, codecframe::Result::CheckedWhenPresent));
    // Truthiness decides, not the type: a non-empty text passes as a result and the number 0 above
    // fails.
    EXPECT_TRUE(codecframe::readReply(R"({"result":"yes"})", root, codecframe::Result::Required));
    EXPECT_TRUE(codecframe::readReply(R"({"result":false})", root, codecframe::Result::Ignored));
    // Ignoring the result does not excuse unreadable text.
    EXPECT_FALSE(codecframe::readReply("{", root, codecframe::Result::Ignored));
}

} // namespace

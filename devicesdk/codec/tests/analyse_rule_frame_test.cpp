// The rule buffer: sizing, records, the rule table and the packed text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "RuleTestSupport.h"
#include "Utils/NameTables.h"
#include "codec/AnalyseRules.h"

namespace {

using codectest::jsonOf;
using ruletest::RuleSet;
using ruletest::ScratchLog;

// Checks the buffer that holds analysis rules as consecutive records, each a 528-byte header
// followed by the structure of its rule type. Parsing needs a buffer sized in advance with
// GetRuleBufSize, which RuleParsed does before it calls the entry point. Packing walks the records
// by the size field in each header, so many tests damage that field, the count or the type code
// and expect a refusal. Others cover class names, envelopes without rules and the room needed for
// the packed text.
constexpr int kHeader = 528;
// The size of the structure behind a cross line header. One such record takes 528 + 341944 =
// 342472 bytes.
constexpr int kCrossLine = 341944;

// `extra` is placed inside the rule object after Config, so it has to begin with a comma, as in
// ,"Id":300.
std::string crossLine(const std::string& extra = "")
{
    return R"({"Type":"CrossLineDetection","Class":"Normal","Config":{"DetectLine":[[1,2],[3,4]]})" + extra + "}";
}

// A rule set sized for the array, parsed through the entry point.
struct RuleParsed {
    // The buffer is sized from the same rules that are then parsed, so the records fit exactly.
    // The rules are wrapped in a reply envelope only for the parse.
    explicit RuleParsed(const std::string& rules, const char* name = "VideoAnalyseRule")
        : set(static_cast<size_t>(GetRuleBufSize(jsonOf(rules))))
    {
        result = codectest::parse(name, codectest::reply(rules), &set.info, sizeof set.info, &length);
    }
    RuleSet set;
    // The defaults of `length` and `result` are applied before the constructor body runs, so the
    // values the parse stores there are kept.
    unsigned length = 0;
    int result = 0;
};

TEST(AnalyseRuleFrame, BufferSizeCountsHeadersAndTheStructuresOfKnownTypes)
{
    const std::string noType = R"({"Name":"x"})";
    // A rule without a Type adds a header only, so with a cross line the sum is 2 * 528 + 341944 =
    // 343000. A type name in the wrong case adds nothing at all. Rules after the 32nd are not
    // counted.
    const struct {
        std::string rules;
        int size;
    } cases[] = {
        {"[]", 0},
        {"{}", 0},
        {"[" + crossLine() + "]", kHeader + kCrossLine},
        {codectest::arrayOf(crossLine(), 33), 32 * (kHeader + kCrossLine)},
        {"[" + noType + "," + crossLine() + "]", 2 * kHeader + kCrossLine},
        {R"([{"Type":"crosslinedetection"}])", 0},
        {R"([{"Type":"TrafficNoPassing"}])", kHeader + static_cast<int>(GetAlarmTypeSize(273))},
        {R"([{"Type":"ClimbDetection"},{"Type":"CrossFenceDetection"},{"Type":"CrossRegionDetection"}])",
         3 * kHeader + 341920 + 342112 + 341960},
    };
    for (const auto& c : cases) EXPECT_EQ(GetRuleBufSize(jsonOf(c.rules)), c.size) << c.rules;
    // Ensures that the TrafficNoPassing case above expects more than a bare header.
    EXPECT_GT(GetAlarmTypeSize(273), 0u);
}

TEST(AnalyseRuleFrame, RecordsFollowEachOtherWithTheirHeaders)
{
    RuleParsed p("[" + crossLine(R"(,"Id":300)") + R"(,{"Type":"ClimbDetection","Class":"StereoVision","Id":7}])");
    ASSERT_EQ(p.result, 1);
    // The length covers the fixed structure alone, not the records in the separate buffer.
    EXPECT_EQ(p.length, sizeof(tagCFG_ANALYSERULES_INFO));
    EXPECT_EQ(p.set.info.nRuleCount, 2);
    const tagCFG_RULE_INFO first = p.set.header(0);
    EXPECT_EQ(first.dwRuleType, 2u);
    EXPECT_EQ(first.nRuleStructSize, kCrossLine);
    EXPECT_EQ(first.stuRuleCommInfo.bRuleId, 44); // 300 cut to a byte
    EXPECT_EQ(first.stuRuleCommInfo.emClassType, 1);
    EXPECT_EQ(p.set.rule<tagCFG_CROSSLINE_INFO>(0).nDetectLinePoint, 2);
    // The second header starts right behind the first structure, at byte 342472.
    const tagCFG_RULE_INFO second = p.set.header(kHeader + kCrossLine);
    EXPECT_EQ(second.dwRuleType, 0x128u);
    EXPECT_EQ(second.nRuleStructSize, 341920);
    EXPECT_EQ(second.stuRuleCommInfo.bRuleId, 7);
    EXPECT_EQ(second.stuRuleCommInfo.emClassType, 25);
    // Padding and reserved bytes of the header are zero.
    const char* h = &p.set.buffer[0];
    // The type is at byte 0, the size at 4, the id in the single byte 8 and the class at 12, which
    // leaves 9 to 11 as padding. Combining them with OR gives 0 only if all three are 0.
    EXPECT_EQ(h[9] | h[10] | h[11], 0);
    EXPECT_EQ(std::string(h + 16, 512), std::string(512, '\0'));
}

TEST(AnalyseRuleFrame, ThirtyThreeRulesParseTheFirstThirtyTwo)
{
    // Sizing and parsing must stop at the same rule: the buffer has room for 32 records, and the
    // parse succeeds with 32.
    RuleParsed p(codectest::arrayOf(crossLine(), 33));
    ASSERT_EQ(p.result, 1);
    EXPECT_EQ(p.set.info.nRuleCount, 32);
}

TEST(AnalyseRuleFrame, TheBufferMustHoldEveryRecord)
{
    const DuzADE::Json::Value rules = jsonOf("[" + crossLine() + "]");
    RuleSet exact(kHeader + kCrossLine);
    EXPECT_EQ(ParseRuleInfo(rules, exact.info), 1);
    RuleSet shorter(kHeader + kCrossLine);
    // One byte short is enough to fail. The buffer must then still hold its 'x' filling, so no
    // part of a record may be written before the room is checked.
    shorter.info.nRuleLen -= 1;
    EXPECT_EQ(ParseRuleInfo(rules, shorter.info), 0);
    EXPECT_EQ(shorter.info.nRuleCount, 1); // set before the check, as direct callers see it
    EXPECT_EQ(shorter.buffer, std::vector<char>(shorter.buffer.size(), 'x'));
}

TEST(AnalyseRuleFrame, ClassesAreMatchedExactlyAndMissingOnesLogged)
{
    // An unknown or missing class does not fail the parse. The rule gets class 0 and one log line,
    // whose wording differs between the two cases.
    const struct {
        const char* member;
        int index;
        const char* logged;
    } cases[] = {
        {R"("Class":"Normal",)", 1, nullptr},
        {R"("Class":"StereoVision",)", 25, nullptr},
        {R"("Class":"normal",)", 0, "This calss type is unknown!"},
        {R"("Class":"",)", 0, "This calss type is unknown!"},
        {"", 0, "This class type is not exist!"},
    };
    for (const auto& c : cases) {
        // Created before the parse so that the log captures what the parse writes.
        ScratchLog log;
        RuleParsed p(std::string(R"([{"Type":"ClimbDetection",)") + c.member + R"("Id":1}])");
        ASSERT_EQ(p.result, 1) << c.member;
        EXPECT_EQ(p.set.header(0).stuRuleCommInfo.emClassType, c.index) << c.member;
        if (c.logged) EXPECT_EQ(log.count(c.logged), 1) << c.member << log.text();
        else EXPECT_EQ(log.text().find("class"), std::string::npos) << log.text();
    }
}

TEST(AnalyseRuleFrame, RulesThatCannotBeConvertedFailTheParse)
{
    // The cases fail in two ways. A rule without a type, or with a type that has a size but no
    // converter, is logged; a type name that is not recognised fails without that message.
    const struct {
        std::string rules;
        bool loggedUnknown;
    } cases[] = {
        {"[" + std::string(R"({"Name":"no type"})") + "," + crossLine() + "]", true},
        {R"([{"Type":"TrafficNoPassing","Class":"Traffic"}])", true},
        {R"([{"Type":"crossLineDetection","Class":"Normal"}])", false},
        {R"([{"Type":"NoSuchRule","Class":"Normal"}])", false},
    };
    for (const auto& c : cases) {
        ScratchLog log;
        // 1 MiB is more than the 343000 bytes the largest case asks for, so a failure here cannot
        // come from lack of room.
        RuleSet set(1 << 20);
        const tagCFG_ANALYSERULES_INFO before = set.info;
        std::string text = codectest::reply(c.rules);
        EXPECT_EQ(CLIENT_ParseData("VideoAnalyseRule", &text[0], &set.info, sizeof set.info, nullptr), 0) << c.rules;
        // Through the entry point a failed parse leaves the caller's count alone, unlike the
        // direct ParseRuleInfo call, which sets it before its check.
        EXPECT_EQ(set.info.nRuleCount, before.nRuleCount);
        EXPECT_EQ(log.count("Unknown rules type"), c.loggedUnknown ? 1 : 0) << c.rules;
    }
}

TEST(AnalyseRuleFrame, EnvelopesWithoutRulesParseToNone)
{
    // Sixteen bytes could not hold even one header, but these envelopes contain no rules and need
    // no room.
    RuleSet set(16);
    set.info.nRuleCount = 9;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"VideoAnalyseRule", codectest::reply("[]")},
        {"AudioAnalyseRule", R"({"result":true,"params":{}})"},
        {"IVSFramRule", R"({"other":1})"},
        {"IVSFramRule", R"({"VideoAnalyseRule":[]})"},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that the 0 expected below must have been written by that parse.
        set.info.nRuleCount = 9;
        EXPECT_EQ(codectest::parse(c.name, c.text, &set.info, sizeof set.info), 1) << c.text;
        EXPECT_EQ(set.info.nRuleCount, 0) << c.text;
    }
    EXPECT_EQ(codectest::parse("VideoAnalyseRule", "[not json", &set.info, sizeof set.info), 0);
    EXPECT_EQ(codectest::parse("VideoAnalyseRule", codectest::reply("[]"), &set.info, sizeof set.info - 1), 0);
    // Relies on the last successful parse having left the count at 0, and on the two failed ones
    // not changing it.
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info), "[  ]\n");
}

TEST(AnalyseRuleFrame, FramRulesCarryTheArrayAtTheRoot)
{
    const std::string rules = "[" + crossLine() + "]";
    RuleSet set(kHeader + kCrossLine);
    // This configuration carries the array directly under "VideoAnalyseRule", without the result
    // and params members of a reply.
    ASSERT_EQ(codectest::parse("IVSFramRule", R"({"VideoAnalyseRule":)" + rules + "}", &set.info, sizeof set.info), 1);
    EXPECT_EQ(set.info.nRuleCount, 1);
    EXPECT_EQ(set.header(0).dwRuleType, 2u);
}

// A buffer of two cross line records, the first with `firstSize` in its
// size field, and `slack` bytes after the second.
RuleSet twoRecords(int firstSize, int slack = 0)
{
    RuleParsed one("[" + crossLine() + "]");
    // The first record always gets room for a whole cross line structure, even if its size field
    // claims less. With a claim of 341968 the record grows to 342496 bytes.
    const int firstLength = kHeader + (firstSize > kCrossLine ? firstSize : kCrossLine);
    RuleSet set(static_cast<size_t>(firstLength + kHeader + kCrossLine + slack));
    memcpy(&set.buffer[0], one.set.buffer.data(), kHeader + kCrossLine);
    // Zeroes the gap between the first structure and the second header. It is empty unless
    // `firstSize` exceeds the real size.
    memset(&set.buffer[kHeader + kCrossLine], 0, firstLength - kHeader - kCrossLine);
    // Overwrites only the size field at byte 4 of the first header; the data behind it remains a
    // valid cross line.
    memcpy(&set.buffer[4], &firstSize, sizeof firstSize);
    memcpy(&set.buffer[firstLength], one.set.buffer.data(), kHeader + kCrossLine);
    set.info.nRuleCount = 2;
    return set;
}

TEST(AnalyseRuleFrame, PackWalksRecordsByTheirSizeFieldsAndStaysInsideTheBuffer)
{
    // The first record claims 24 bytes more than its structure needs. The second rule is found
    // only if the walk follows the size field and not the known structure size.
    RuleSet larger = twoRecords(kCrossLine + 24);
    const std::string text = codectest::pack("VideoAnalyseRule", &larger.info, sizeof larger.info, 1 << 16);
    ASSERT_NE(text, "<failed>");
    const DuzADE::Json::Value packed = jsonOf(text);
    ASSERT_EQ(packed.size(), 2u);
    EXPECT_EQ(packed[1u]["Type"].asString(), "CrossLineDetection");

    // A claim of 341936 bytes is smaller than the cross line structure, so the record is refused
    // although its data is there.
    RuleSet smaller = twoRecords(kCrossLine - 8);
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &smaller.info, sizeof smaller.info), "<failed>");
    // A size field that points past the end of the buffer.
    RuleSet huge = twoRecords(kCrossLine);
    // Close to the largest int, so adding an offset to it can overflow. The size has to be
    // compared with the bytes that remain.
    const int past = 0x7fff0000;
    memcpy(&huge.buffer[4], &past, sizeof past);
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &huge.info, sizeof huge.info), "<failed>");
    // Three records claimed where two stand: the third header has no room.
    RuleSet claimed = twoRecords(kCrossLine);
    claimed.info.nRuleCount = 3;
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &claimed.info, sizeof claimed.info), "<failed>");
    // The header fits exactly, but no byte is left for the structure it announces.
    RuleSet headerOnly(kHeader);
    headerOnly.info.nRuleCount = 1;
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &headerOnly.info, sizeof headerOnly.info), "<failed>");
    // A negative count is an error here, whereas the module packer treats one as an empty array.
    RuleSet negative(16);
    negative.info.nRuleCount = -1;
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &negative.info, sizeof negative.info), "<failed>");
    // An unknown code in a record.
    RuleSet unknown = twoRecords(kCrossLine);
    // 273 has a structure size but no entry in the rule table. Replacing the code at byte 0 turns
    // a valid record into one that cannot be packed.
    const uint32_t code = 273;
    memcpy(&unknown.buffer[0], &code, sizeof code);
    EXPECT_EQ(codectest::pack("VideoAnalyseRule", &unknown.info, sizeof unknown.info), "<failed>");
}

TEST(AnalyseRuleFrame, PackNeedsRoomForTheTerminatingZero)
{
    RuleParsed p("[" + crossLine() + "]");
    const std::string text = codectest::pack("VideoAnalyseRule", &p.set.info, sizeof p.set.info);
    ASSERT_NE(text, "<failed>");
    // Exactly the length of the text, which leaves no room for the zero. The call fails and clears
    // the buffer instead of leaving a cut text; one byte more makes it succeed.
    std::vector<char> out(text.size());
    EXPECT_EQ(VideoAnalyse_Rule_Packet(&p.set.info, sizeof p.set.info, out.data(), out.size()), 0);
    EXPECT_EQ(out, std::vector<char>(out.size(), 0));
    out.resize(text.size() + 1);
    EXPECT_EQ(VideoAnalyse_Rule_Packet(&p.set.info, sizeof p.set.info, out.data(), out.size()), 1);
    // The buffer is now large enough, so this refusal comes from the structure size being one byte
    // short.
    EXPECT_EQ(VideoAnalyse_Rule_Packet(&p.set.info, sizeof p.set.info - 1, out.data(), out.size()), 0);
}

TEST(AnalyseRuleFrame, DetailFunctionsAnswerOnlyForTypesOfTheTable)
{
    // The 16 spare bytes are fewer than the 528 of a header, which the last check of this test
    // depends on.
    std::vector<char> block(sizeof(tagCFG_CROSSLINE_INFO) + 16);
    const DuzADE::Json::Value rule = jsonOf(crossLine());
    EXPECT_EQ(ParseAnalyseRuleDetail(2, rule, block.data()), 1);
    EXPECT_EQ(ParseAnalyseRuleDetail(273, rule, block.data()), 0);
    tagCFG_RULE_COMM_INFO comm{};
    DuzADE::Json::Value object;
    // With 0 as the last argument the rule is packed without an EventHandler member.
    EXPECT_EQ(PacketAnalyseRuleDetail(2, comm, object, block.data(), 0), 1);
    EXPECT_FALSE(object.isMember("EventHandler"));
    EXPECT_EQ(PacketAnalyseRuleDetail(273, comm, object, block.data(), 1), 0);
    tagCFG_ANALYSERULES_INFO info{0, block.data(), static_cast<int>(block.size())};
    // Type 0 is refused whatever room the buffer has.
    EXPECT_EQ(ParsePerRuleInfo(rule, 0, 0, comm, info), 0);
    EXPECT_EQ(ParsePerRuleInfo(rule, 2, 0, comm, info), 0); // no room for the header as well
}

} // namespace

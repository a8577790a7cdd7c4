// Analyser data handed to a callback by kind: the order of kinds, what each
// kind hands on and what an unregistered kind answers.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/AnalyzerDataParse.h"
#include "codec/DeviceStatusConfig.h"
#include "rpc/DetectedObjects.h"

namespace {

// One callback as received. The bytes are copied, so the checks made after parsing do not depend
// on the parser's buffer still existing.
struct Call {
    unsigned int type;
    unsigned int size;
    std::vector<unsigned char> bytes;
};

// The user value carries the address of the vector of calls, which needs a long as wide as a
// pointer. The kinds tested here pass no extra buffer, and a size of 0 simply gives an empty copy.
int record(unsigned int type, void* info, unsigned int size, unsigned char* buffer, unsigned int bufferSize, long user)
{
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(bufferSize, 0u);
    const unsigned char* bytes = static_cast<const unsigned char*>(info);
    reinterpret_cast<std::vector<Call>*>(user)->push_back({type, size, std::vector<unsigned char>(bytes, bytes + size)});
    return 0;
}

// The interface takes a mutable char pointer, so the text is copied first and its length passed
// along.
int byCallback(const std::string& text, std::vector<Call>& calls)
{
    std::string copy = text;
    return CLIENT_ParseDataByCallback(&copy[0], static_cast<unsigned int>(copy.size()), record,
                                      reinterpret_cast<long>(&calls));
}

// A rule set shaped as the rule codec's, and a rule codec that needs 64
// bytes per rule and writes the rule count.
struct AnalyzerRuleSet {
    // The parser sets the buffer and its length before the fill function runs. Copying the struct
    // copies only the pointer, so the tests read the counts and not the buffer.
    int nRuleCount;
    char* pRuleBuf;
    int nRuleLen;
};
int ruleBytes(const DuzADE::Json::Value& rules) { return 64 * static_cast<int>(rules.size()); }
bool fillRules(const DuzADE::Json::Value& rules, AnalyzerRuleSet& set)
{
    set.nRuleCount = static_cast<int>(rules.size());
    // Writes all nRuleLen bytes, so a buffer smaller than the announced length would be overrun
    // here.
    std::memset(set.pRuleBuf, 0xab, set.nRuleLen);
    return true;
}
// Binds the two fakes to the template, giving a function of the type SetRuleHandler takes.
int deliverRules(const DuzADE::Json::Value& rules, fAnalyzerDataCallBack callback, long user)
{
    return analyzerdata::DeliverRules<AnalyzerRuleSet>(rules, ruleBytes, fillRules, callback, user);
}

// Checks that the text is terminated exactly at the length given. The code handed on is a local
// variable, valid only while the callback runs.
int fakeEvents(const char* text, unsigned int length, fAnalyzerDataCallBack callback, long user)
{
    EXPECT_EQ(std::strlen(text), length);
    int code = 0x218;
    callback(0x218, &code, sizeof code, nullptr, 0, user);
    return 1;
}

TEST(AnalyzerDataParse, RulesFirstThenKindsInNameOrder)
{
    analyzerdata::SetRuleHandler(deliverRules);
    std::vector<Call> calls;
    // The summary stands first in the text, yet the rules must be delivered first.
    EXPECT_EQ(byCallback("{\"VideoStatSummary\":{\"Channel\":2,\"RuleName\":\"door\"},"
                         "\"VideoAnalyseRule\":[{\"Type\":\"CrossLineDetection\"},{}]}", calls), 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, analyzerdata::kAnalyseRules);
    ASSERT_EQ(calls[0].size, sizeof(AnalyzerRuleSet));
    AnalyzerRuleSet set;
    // Copies the bytes into a real object, since the byte vector is not an AnalyzerRuleSet and
    // cannot be read as one.
    std::memcpy(&set, calls[0].bytes.data(), sizeof set);
    EXPECT_EQ(set.nRuleCount, 2);
    // Two rules at 64 bytes each give 128; the empty object counts as a rule as well.
    EXPECT_EQ(set.nRuleLen, 128);
    EXPECT_EQ(calls[1].type, analyzerdata::kVideoStatSummary);
    ASSERT_EQ(calls[1].size, sizeof(tagCFG_CFG_VIDEOSATA_SUMMARY_INFO));
    tagCFG_CFG_VIDEOSATA_SUMMARY_INFO summary;
    std::memcpy(&summary, calls[1].bytes.data(), sizeof summary);
    EXPECT_EQ(summary.nChannel, 2);
    EXPECT_STREQ(summary.szRuleName, "door");

    // Rules that need no buffer hand nothing on and answer 0.
    calls.clear();
    EXPECT_EQ(byCallback("{\"VideoAnalyseRule\":[]}", calls), 0);
    EXPECT_TRUE(calls.empty());
    // The handler is shared state that outlives the test, so it is removed here; without one,
    // rules answer 0.
    analyzerdata::SetRuleHandler(nullptr);
    EXPECT_EQ(byCallback("{\"VideoAnalyseRule\":[{}]}", calls), 0);
    EXPECT_TRUE(calls.empty());
}

TEST(AnalyzerDataParse, ObjectsAndFlowStatistics)
{
    std::vector<Call> calls;
    // The 5 is no object and is skipped, so 7 and 9 lie next to each other in one block of two
    // records.
    EXPECT_EQ(byCallback("{\"ObjectList\":[{\"ObjectID\":7},5,{\"ObjectID\":9}]}", calls), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, analyzerdata::kObjectList);
    ASSERT_EQ(calls[0].size, 2 * sizeof(QX_MSG_OBJECT));
    QX_MSG_OBJECT objects[2];
    std::memcpy(objects, calls[0].bytes.data(), sizeof objects);
    EXPECT_EQ(objects[0].nObjectID, 7);
    EXPECT_EQ(objects[1].nObjectID, 9);

    calls.clear();
    // An empty object list answers 1 without a call, while an empty flow list below answers 1 and
    // does call, with size 0.
    EXPECT_EQ(byCallback("{\"ObjectList\":[]}", calls), 1);
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(byCallback("{\"TrafficFlowStatInfo\":[]}", calls), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, analyzerdata::kTrafficFlowStatInfo);
    EXPECT_EQ(calls[0].size, 0u);
    calls.clear();
    // Here the element that is no object still takes a record, so two are delivered, unlike in the
    // object list.
    EXPECT_EQ(byCallback("{\"TrafficFlowStatInfo\":[{\"BackOfQueue\":12.5},\"x\"]}", calls), 1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size, 2 * sizeof(tagNET_TRAFFICFLOWSTATINFO));
    tagNET_TRAFFICFLOWSTATINFO flow;
    std::memcpy(&flow, calls[0].bytes.data(), sizeof flow);
    EXPECT_DOUBLE_EQ(flow.dBackOfQueue, 12.5);
}

TEST(AnalyzerDataParse, EventsAndKindsWithoutAConverter)
{
    std::vector<Call> calls;
    // Clears any parser left registered, so that the 0 answers below come from its absence.
    analyzerdata::SetEventParser(nullptr);
    EXPECT_EQ(byCallback("{\"Event\":[]}", calls), 0);
    std::string text = "{\"Event\":[]}";
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(&text[0], 0, record, reinterpret_cast<long>(&calls)), 0);

    analyzerdata::SetEventParser(fakeEvents);
    EXPECT_EQ(byCallback("{\"Event\":[{}],\"EventList\":[]}", calls), 1);
    EXPECT_EQ(calls.size(), 2u); // once per member
    // The length passed is 0, yet fakeEvents requires the real one, 12 here, so it must have been
    // taken from the terminated text.
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(&text[0], 0, record, reinterpret_cast<long>(&calls)), 1);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].type, 0x218u);
    analyzerdata::SetEventParser(nullptr);

    calls.clear();
    // Known kinds without a converter, unknown names, "event" in the wrong case, a top-level
    // array, broken text and an empty object all answer 0 and make no call.
    for (const char* none : {"{\"TrafficFlowStat\":{\"Config\":[]}}", "{\"VideoSynopsisAnalyseRule\":{}}",
                             "{\"Unknown\":1,\"event\":[]}", "[1,2]", "not json", "{}"})
        EXPECT_EQ(byCallback(none, calls), 0) << none;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(CLIENT_ParseDataByCallback(nullptr, 0, record, 0), 0);
    EXPECT_EQ(CLIENT_ParseDataByCallback(&text[0], 0, nullptr, 0), 0);

    // The length bounds the text: what follows it is not read.
    std::string longer = "{\"ObjectList\":[{\"ObjectID\":1}]}garbage";
    // The object ends after exactly 31 characters; reading on into "garbage" would make the text
    // invalid.
    EXPECT_EQ(CLIENT_ParseDataByCallback(&longer[0], 31, record, reinterpret_cast<long>(&calls)), 1);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace

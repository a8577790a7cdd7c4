// Analyser event texts through the exported entries once the library is
// initialised: the event family decodes them, and each event's record is
// handed to the callback and released after it.
#include <cstring>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "codec/AnalyseRules.h"
#include "codec/ConfigCodec.h"
#include "codec/TrafficFlowStat.h"
#include "FakeDeviceRecords.h"

namespace {

struct AnalyzerCall {
    unsigned int type;
    unsigned int size;
    bool hadRecord;
};

int collectAnalyzerCall(unsigned int type, void* info, unsigned int size, unsigned char*, unsigned int, long user)
{
    reinterpret_cast<std::vector<AnalyzerCall>*>(user)->push_back({type, size, info != nullptr});
    return 0;
}

TEST(AnalyzerEvents, EventTextsGiveTheirRecords)
{
    apitest::Session sdk;
    std::vector<AnalyzerCall> seen;
    std::string text = R"({"Event":[{"Code":"SnapManual"},{"Code":"NoSuchEvent"}],"EventList":[{"Code":"VideoBlind"}]})";
    ASSERT_EQ(CLIENT_ParseAnalyzerEventData(&text[0], static_cast<unsigned int>(text.size()), collectAnalyzerCall,
                                            reinterpret_cast<long>(&seen)), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 0x205u);
    EXPECT_TRUE(seen[0].hadRecord);
    EXPECT_GT(seen[0].size, 0u);

    // Both members run the event parse, and each run takes "Event".
    seen.clear();
    EXPECT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collectAnalyzerCall,
                                         reinterpret_cast<long>(&seen)), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, 0x205u);

    seen.clear();
    std::string unknown = R"({"Event":[{"Code":"NoSuchEvent"}]})";
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(&unknown[0], 0, collectAnalyzerCall, reinterpret_cast<long>(&seen)), 1);
    std::string broken = "{\"Event\":";
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(&broken[0], 0, collectAnalyzerCall, reinterpret_cast<long>(&seen)), 1);
    EXPECT_TRUE(seen.empty());
}

// The rules a text carries go to the callback before anything else it holds,
// as one rule set over a buffer sized for them.
TEST(AnalyzerEvents, RulesComeFirstAsOneRuleSet)
{
    apitest::Session sdk;
    struct Seen {
        std::vector<unsigned int> types;
        int ruleCount = -1;
        int ruleLength = 0;
    } seen;
    const auto collect = [](unsigned int type, void* info, unsigned int, unsigned char*, unsigned int, long user) {
        auto* s = reinterpret_cast<Seen*>(user);
        s->types.push_back(type);
        if (type == 0x1000001) {
            const auto* set = static_cast<const tagCFG_ANALYSERULES_INFO*>(info);
            s->ruleCount = set->nRuleCount;
            s->ruleLength = set->nRuleLen;
        }
        return 0;
    };
    const std::string rulesText = R"([{"Name":"line","Type":"CrossLineDetection","Enable":true,)"
                                  R"("Config":{"DetectLine":[[0,0],[100,100]],"Direction":"Both"}}])";
    std::string text = R"({"ObjectList":[{"ObjectID":7}],"VideoAnalyseRule":)" + rulesText + "}";
    ASSERT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collect,
                                         reinterpret_cast<long>(&seen)), 1);
    ASSERT_EQ(seen.types.size(), 2u);
    EXPECT_EQ(seen.types[0], 0x1000001u);
    EXPECT_EQ(seen.types[1], 0x1000002u);
    EXPECT_EQ(seen.ruleCount, 1);
    DuzADE::Json::Value rules;
    ASSERT_TRUE(DuzADE::Json::ReadText(rulesText.data(), rulesText.size(), rules));
    EXPECT_EQ(seen.ruleLength, GetRuleBufSize(rules));
}

// Ten flow-statistics channels: eight in the record, two in its extra array,
// both alive for the callback.
TEST(AnalyzerEvents, FlowRuleChannelsPastTheEighthGoToTheExtraArray)
{
    apitest::Session sdk;
    struct Seen {
        unsigned int type = 0, size = 0;
        int channels = -1, extraRoom = -1, extraFilled = -1;
        std::string lastName;
    } seen;
    const auto collect = [](unsigned int type, void* info, unsigned int size, unsigned char*, unsigned int, long user) {
        auto* s = reinterpret_cast<Seen*>(user);
        s->type = type;
        s->size = size;
        const auto* rule = static_cast<const tagCFG_TRAFFIC_FLOWSTAT_INFO*>(info);
        s->channels = rule->nTrafficFlowStatNum;
        s->extraRoom = rule->nMaxExtraChnl;
        s->extraFilled = rule->nRetExtraChnl;
        if (rule->pstuExtraChnl && rule->nRetExtraChnl > 0) s->lastName = rule->pstuExtraChnl[rule->nRetExtraChnl - 1].szName;
        return 0;
    };
    std::string channels;
    for (int i = 0; i < 10; ++i)
        channels += std::string(i ? "," : "") + R"({"Enable":true,"StatName":"lane)" + std::to_string(i) + R"("})";
    std::string text = R"({"TrafficFlowStat":{"Period":5,"Config":[)" + channels + "]}}";
    ASSERT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collect,
                                         reinterpret_cast<long>(&seen)), 1);
    EXPECT_EQ(seen.type, 0x1000004u);
    EXPECT_EQ(seen.size, sizeof(tagCFG_TRAFFIC_FLOWSTAT_INFO));
    EXPECT_EQ(seen.extraRoom, 2);
    EXPECT_EQ(seen.extraFilled, 2);
    EXPECT_EQ(seen.lastName, "lane9");

    // However many channels the device lists, the extra array holds those
    // a one-byte channel number names.
    channels.clear();
    for (int i = 0; i < 5000; ++i) channels += i ? ",{}" : "{}";
    text = R"({"TrafficFlowStat":{"Config":[)" + channels + "]}}";
    ASSERT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collect,
                                         reinterpret_cast<long>(&seen)), 1);
    EXPECT_EQ(seen.extraRoom, 248);
    EXPECT_EQ(seen.extraFilled, 248);
}

// Rules that need a buffer but do not read are handed on as nothing, and
// the handler still answers 1.
TEST(AnalyzerEvents, RulesThatDoNotReadAnswerOne)
{
    apitest::Session sdk;
    std::vector<AnalyzerCall> seen;
    std::string text = R"({"VideoAnalyseRule":[{"Name":"untyped"}]})";
    EXPECT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collectAnalyzerCall,
                                         reinterpret_cast<long>(&seen)), 1);
    EXPECT_TRUE(seen.empty());
}

// The synopsis rule's detail goes to a work buffer of 4 MiB, its text ended
// inside it.
TEST(AnalyzerEvents, SynopsisRuleDetailInAFourMegabyteBuffer)
{
    apitest::Session sdk;
    struct Seen {
        unsigned int type = 0, length = 0;
        std::string detail;
    } seen;
    const auto collect = [](unsigned int type, void* info, unsigned int, unsigned char*, unsigned int, long user) {
        auto* s = reinterpret_cast<Seen*>(user);
        const auto* rule = static_cast<const tagNET_VIDEOSYNOPSISRULE_INFO*>(info);
        s->type = type;
        s->length = rule->nBufferLen;
        s->detail.assign(rule->pszDetailRule, strnlen(rule->pszDetailRule, rule->nBufferLen));
        return 0;
    };
    std::string text = R"({"VideoSynopsisAnalyseRule":{"DetailRule":{"Area":[1,2]}}})";
    ASSERT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collect,
                                         reinterpret_cast<long>(&seen)), 1);
    EXPECT_EQ(seen.type, 0x1000005u);
    EXPECT_EQ(seen.length, 4194304u);
    EXPECT_TRUE(devsdktest::jqTrue(seen.detail, R"(.params.table == {"Area": [1, 2]})")) << seen.detail;

    // A detail longer than the buffer is cut, and still ends in it.
    text = R"({"VideoSynopsisAnalyseRule":{"DetailRule":{"Name":")" + std::string(5 << 20, 'n') + R"("}}})";
    ASSERT_EQ(CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), collect,
                                         reinterpret_cast<long>(&seen)), 1);
    EXPECT_EQ(seen.detail.size(), 4194303u);
}

} // namespace

// Analyser event texts through the exported entries once the library is
// initialised: the event family decodes them, and each event's record is
// handed to the callback and released after it.
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "codec/ConfigCodec.h"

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

} // namespace

// Service lists, event-handler and audio-analysis capabilities, analysis
// modes and the whole-device channel type: replies to fields.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "Utils/NameTables.h"
#include "codec/AnalyseServiceCaps.h"

using codectest::arrayOf;
using codectest::parse;

TEST(AnalyseServiceCaps, ServiceList)
{
    std::unique_ptr<CFG_DEV_SERVICE_LIST_INFO> info(new CFG_DEV_SERVICE_LIST_INFO);
    // The fill makes each untouched int read 0x5A5A5A5A, so a field the parser skips differs from
    // one it sets to 0.
    memset(info.get(), 0x5A, sizeof *info);
    unsigned int retLen = 0;
    // Without a list nothing at all is written.
    EXPECT_EQ(parse("system.listService", R"({"result": true, "params": {}})", info.get(), sizeof *info, &retLen), 1);
    // The answer is 1 although the record was not touched; only a returned length of 0 tells the
    // caller that nothing arrived.
    EXPECT_EQ(info->nServiceNum, 0x5A5A5A5A);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("system.listService", R"({"result": false, "params": {"service": ["a"]}})", info.get(),
                    sizeof *info),
              0);

    // A reply without "result" is accepted; only an explicit false is refused above. The 200 names
    // are cut to 128, and the returned length is that of the whole record, however many names it
    // holds.
    ASSERT_EQ(parse("system.listService", R"({"params": {"service": )" + arrayOf(R"("configManager")", 200) + "}}",
                    info.get(), sizeof *info, &retLen),
              1);
    EXPECT_EQ(info->nServiceNum, 128);
    EXPECT_STREQ(info->szService[127], "configManager");
    EXPECT_EQ(retLen, sizeof *info);

    ASSERT_EQ(parse("system.listService", R"({"result": true, "params": {"service": ["a", null, "c"]}})", info.get(),
                    sizeof *info),
              1);
    // The null is not counted but keeps its slot, so "c" sits at index 2 with a count of 2.
    EXPECT_EQ(info->nServiceNum, 2);
    EXPECT_STREQ(info->szService[1], "");
    EXPECT_STREQ(info->szService[2], "c");
}

TEST(AnalyseServiceCaps, EventHandlerAndAudioCaps)
{
    CFG_EVENTHANDLER_CAPS_INFO handler;
    memset(&handler, 0x5A, sizeof handler);
    ASSERT_EQ(parse("capsManager.get&EventManagerEventHandler", R"({"params": {"caps": {"MailEnable": true}}})",
                    &handler, sizeof handler),
              1);
    // Walks ten int members in declaration order from bTimeSectionEnable, so the check depends on
    // the struct's layout. Index 5 is the mail flag; the other nine must have been overwritten
    // with 0.
    const int* fields = &handler.bTimeSectionEnable;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fields[i], i == 5 ? 1 : 0) << i;

    // This makes 131 rules for 128 slots. Members are visited in name order, so
    // "CrossLineDetection", added last, comes before every "Rule..." and takes slot 0. Unknown
    // names still use a slot, with type 0.
    std::string rules = "{";
    for (int i = 0; i < 130; ++i) rules += std::string(i ? ", " : "") + "\"Rule" + std::to_string(1000 + i) + "\": {}";
    rules += R"(, "CrossLineDetection": {}})";
    CFG_AUDIOANALYSE_CAPS_INFO audio;
    memset(&audio, 0x5A, sizeof audio);
    ASSERT_EQ(parse("devAudioAnalyse.getCaps", R"({"result": true, "params": {"caps": {"SupportedRules": )" + rules + "}}}",
                    &audio, sizeof audio),
              1);
    EXPECT_EQ(audio.nSupportedRulesNum, 128);
    EXPECT_EQ(audio.dwSupportedRules[0], AlarmTypeToInt("CrossLineDetection"));
    EXPECT_NE(audio.dwSupportedRules[0], 0u);
    EXPECT_EQ(audio.dwSupportedRules[1], 0u);

    memset(&audio, 0x5A, sizeof audio);
    // A reply without "params" fails but resets the count, whereas the service list leaves its
    // record alone.
    EXPECT_EQ(parse("devAudioAnalyse.getCaps", R"({"result": true})", &audio, sizeof audio), 0);
    EXPECT_EQ(audio.nSupportedRulesNum, 0);
}

TEST(AnalyseServiceCaps, ChannelTypeAndAnalyseMode)
{
    struct {
        const char* text;
        int result;
        int value;
    } const wholes[] = {
        {R"({"result": true, "params": {"table": {"VideoChannelType": "both"}}})", 1, 2},
        {R"({"result": true, "params": {"table": {"VideoChannelType": "Analog"}}})", 1, 0},
        {R"({"params": {"table": {"VideoChannelType": "Both"}}})", 0, 0},
    };
    // Here "result" must be present: the third reply has a valid word but lacks it, so it fails
    // and the preset 9 becomes 0.
    for (const auto& c : wholes) {
        int type = 9;
        unsigned int retLen = 0;
        EXPECT_EQ(parse("VideoAnalyseWhole", c.text, &type, sizeof type, &retLen), c.result) << c.text;
        EXPECT_EQ(type, c.value) << c.text;
        EXPECT_EQ(retLen, c.result ? 4u : 0u);
    }
    int type = 1;
    EXPECT_EQ(codectest::pack("VideoAnalyseWhole", &type, sizeof type), "{ \"VideoChannelType\" : \"Anolog\" }\n");
    // 3 has no word, so the packed table is null.
    type = 3;
    EXPECT_EQ(codectest::pack("VideoAnalyseWhole", &type, sizeof type), "null\n");

    // This reader does not need "result", and the lower-case word is matched. A refused reply sets
    // the mode to 0.
    int mode = 9;
    EXPECT_EQ(parse("intelli.getCaps.AnalyseMode", R"({"params": {"caps": {"AnalyseMode": "picfilestream"}}})", &mode,
                    sizeof mode),
              1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(parse("intelli.getCaps.AnalyseMode", R"({"result": false})", &mode, sizeof mode), 0);
    EXPECT_EQ(mode, 0);
}

// Both event-handler codecs: the legacy handler with its presence flags and
// the size-versioned one, read from hand-written "EventHandler" objects and
// written back in the compact form.
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/AVEventHandler.h"
#include "rpc/LegacyOperationTypes.h"

namespace {

using DuzADE::Json::Value;

// Two split modes, enough to show the names travel when the split requests
// have registered theirs.
bool handlerSplitText(int mode, std::string& text)
{
    text = mode == 4 ? "Split4" : mode == 9 ? "Split9" : "";
    return !text.empty();
}
bool handlerSplitMode(const std::string& text, int& mode)
{
    mode = text == "Split4" ? 4 : text == "Split9" ? 9 : -1;
    return mode >= 0;
}
const SplitModeNames kHandlerSplits{handlerSplitText, handlerSplitMode};

struct LegacyHandler {
    std::unique_ptr<tagCFG_ALARM_MSG_HANDLE> handle = std::make_unique<tagCFG_ALARM_MSG_HANDLE>();
    std::string parseAndPack(const std::string& text)
    {
        EXPECT_EQ(ParseF6StrtoEventHandle(codectest::jsonOf(text), handle.get()), 1);
        return pack();
    }
    std::string pack()
    {
        Value out;
        EXPECT_EQ(BuildEventHandletoF6Str(handle.get(), out), 1);
        return DuzADE::Json::WriteFastText(out);
    }
};

TEST(LegacyEventHandler, ZeroedAndEmptyHandlers)
{
    LegacyHandler zeroed;
    EXPECT_EQ(zeroed.pack(), "{ \"TimeSection\" : " + codectest::zeroSectionRows(7) + " }\n");
    LegacyHandler empty;
    EXPECT_EQ(empty.parseAndPack("{}"),
              "{ \"AlarmOutEnable\" : false, \"RecordEnable\" : false, \"TimeSection\" : " + codectest::zeroSectionRows(7) + " }\n");
    EXPECT_EQ(ParseF6StrtoEventHandle(codectest::jsonOf("{}"), nullptr), 0);
}

// Every member the handler carries, in the compact form: parse and pack give
// the text back byte for byte.
TEST(LegacyEventHandler, FullHandlerRoundTrips)
{
    RegisterSplitModeNames(&kHandlerSplits);
    const std::string text =
        "{ \"AccessControlEnable\" : true, \"AccessControls\" : [ { \"Operation\" : \"Open\" }, { \"Operation\" : "
        "\"CloseAlways\" } ], \"AlarmBellEnable\" : true, \"AlarmBellLatch\" : 12, \"AlarmOutChannels\" : [ 1, 511 ], "
        "\"AlarmOutEnable\" : true, \"AlarmOutLatch\" : 10, \"BeepEnable\" : false, \"DB\" : [ \"faces\", \"cars\" ], "
        "\"Dejitter\" : 5, \"Delay\" : 30, \"ExAlarmOutChannels\" : [ 2 ], \"ExAlarmOutEnable\" : true, "
        "\"FlashEnable\" : true, \"FlashLatch\" : 4, \"JpegSummary\" : \"summary \\/ text\", \"LogEnable\" : true, "
        "\"MMSEnable\" : false, \"MailDetail\" : { \"AttachmentType\" : \"video\", \"MaxSize\" : 1024, "
        "\"MaxTimeLength\" : 60 }, \"MailEnable\" : true, \"MatrixChannels\" : [ 7 ], \"MatrixEnable\" : true, "
        "\"MessageEnable\" : true, \"MessageToNetEnable\" : true, \"MonitorTour\" : [ { \"Channels\" : [ 0, 1, 2 ], "
        "\"Enable\" : true, \"Split\" : \"Split4\" }, { \"Enable\" : false } ], \"PSTNAlarmServer\" : { "
        "\"Destination\" : [ 1, 255 ], \"NeedReport\" : true }, \"PtzLink\" : [ [ \"Preset\", 1, 2, 3, 4 ], [ "
        "\"Pattern\", -1, 0, 0, 9 ] ], \"PtzLinkEnable\" : true, \"RecordChannels\" : [ 0, 31, 32, 100 ], "
        "\"RecordEnable\" : true, \"RecordLatch\" : 10, \"SnapshotChannels\" : [ 3 ], \"SnapshotEnable\" : true, "
        "\"SnapshotPeriod\" : 2, \"SnapshotTimes\" : 3, \"SnapshotTitle\" : [ { \"BackColor\" : [ 0, 0, 0, 128 ], "
        "\"FrontColor\" : [ 255, 255, 255, 0 ], \"Point\" : [ 10, -20 ], \"Size\" : [ 30.00000000000000, "
        "40.00000000000000 ], \"Text\" : \"gate\" } ], \"SnapshotTitleEnable\" : true, \"Talkback\" : { "
        "\"CallEnable\" : true, \"CallProtocol\" : \"Cellular\", \"Caller\" : \"Device\" }, \"TimeSection\" : " +
        codectest::zeroSectionRows(7) +
        ", \"TipEnable\" : true, \"TourChannels\" : [ 4, 5 ], \"TourEnable\" : true, \"VideoTitle\" : [ { "
        "\"BackColor\" : [ 1, 2, 3, 4 ], \"FrontColor\" : [ 5, 6, 7, 8 ], \"Point\" : [ 0, 0 ], \"Size\" : [ "
        "0.000000000000000, 0.000000000000000 ], \"Text\" : \"\" } ], \"VideoTitleEnable\" : true, "
        "\"Voice\" : { \"AudioFileName\" : \"bell.wav\" }, \"VoiceEnable\" : true }\n";
    LegacyHandler handler;
    const std::string packed = handler.parseAndPack(text);
    EXPECT_EQ(packed, text);
    EXPECT_TRUE(codectest::jqAccepts(packed));
    // The same handler written by Python's json module reads alike.
    const std::string python = codectest::pythonRewritten(packed);
    ASSERT_FALSE(python.empty());
    EXPECT_NE(python, packed);
    LegacyHandler again;
    EXPECT_EQ(again.parseAndPack(python), text);
    EXPECT_EQ(handler.handle->dwRecordMask[0], 0x80000001u);
    EXPECT_EQ(handler.handle->dwRecordMask[3], 1u << 4);
    EXPECT_EQ(handler.handle->stuTour[0].emSplitType, 4);
    EXPECT_EQ(handler.handle->stuTour[0].nChannelCount, 3);
    RegisterSplitModeNames(nullptr);
}

TEST(LegacyEventHandler, MemberRules)
{
    const struct {
        const char* in;
        const char* out; // members besides the two enables and the schedule
    } cases[] = {
        {"{ \"RecordChannels\" : [ 0, 3, 600, -1 ] }", "\"RecordChannels\" : [ 0, 3 ], "},
        {"{ \"AlarmOutChannels\" : [], \"RecordChannels\" : [] }", "\"AlarmOutChannels\" : null, "},
        {"{ \"TourChannels\" : 7 }", ""},
        {"{ \"PtzLink\" : [ [ \"Preset\", 1, 2 ] ] }", "\"PtzLink\" : [ [ \"None\", 0, 0, 0, 0 ] ], "},
        {"{ \"PtzLink\" : [ [ \"tour\", 3, 0, 0, 0 ] ] }", "\"PtzLink\" : [ [ \"Tour\", 3, 0, 0, 0 ] ], "},
        {"{ \"AccessControls\" : [ null, { \"Operation\" : \"open\" } ] }",
         "\"AccessControls\" : [ { \"Operation\" : null }, { \"Operation\" : null } ], "},
        {"{ \"AccessControls\" : [] }", "\"AccessControls\" : [ ], "},
        {"{ \"Talkback\" : { \"Caller\" : \"device\" } }",
         "\"Talkback\" : { \"CallEnable\" : false, \"CallProtocol\" : \"Cellular\", \"Caller\" : \"Device\" }, "},
        {"{ \"TourSplit\" : \"split8\" }", ""},
        {"{ \"MailDetail\" : { \"AttachmentType\" : \"movie\" } }",
         "\"MailDetail\" : { \"AttachmentType\" : \"picture\", \"MaxSize\" : 0, \"MaxTimeLength\" : 0 }, "},
        {"{ \"DB\" : \"x\" }", ""},
        {"{ \"OnVideoMessageEn\" : true, \"SDK_RecordChannel\" : 16 }", ""},
    };
    for (const auto& c : cases) {
        LegacyHandler handler;
        const std::string packed = handler.parseAndPack(c.in);
        const std::string expected = std::string("{ \"AlarmOutEnable\" : false, ") + c.out +
                                     "\"RecordEnable\" : false, \"TimeSection\" : " + codectest::zeroSectionRows(7) + " }\n";
        // Members sorting after "RecordEnable" come after it in the text.
        Value a = codectest::jsonOf(packed), b = codectest::jsonOf(expected);
        EXPECT_EQ(a, b) << c.in << "\n" << packed;
    }
    LegacyHandler split;
    split.parseAndPack("{ \"TourSplit\" : \"split8\" }");
    EXPECT_EQ(split.handle->nTourSplit, 1);
    LegacyHandler sdk;
    sdk.parseAndPack("{ \"SDK_RecordChannel\" : 16 }");
    EXPECT_EQ(sdk.handle->nChannelCount, 16);
}

TEST(LegacyEventHandler, CallerFieldsAndBounds)
{
    LegacyHandler handler;
    tagCFG_ALARM_MSG_HANDLE& h = *handler.handle;
    h.abTourEnable = h.abRecordEnable = 1;
    h.bTourEnable = h.bRecordEnable = 2;
    h.abMailDetail = 1;
    h.emAttachmentType = 2;
    h.abPtzLinkEx = 1;
    h.nPtzLinkExNum = 100000;
    h.abDBKeys = 1;
    h.nDBKeysNum = -3;
    h.abTour = 1;
    h.nTourNum = 1;
    h.stuTour[0].nChannelCount = 5000;
    Value packed = codectest::jsonOf(handler.pack());
    EXPECT_EQ(packed["TourEnable"], Value(false));
    EXPECT_EQ(packed["RecordEnable"], Value(true));
    EXPECT_FALSE(packed["MailDetail"].isMember("AttachmentType"));
    EXPECT_EQ(packed["PtzLink"].size(), 256u);
    EXPECT_FALSE(packed.isMember("DB"));
    EXPECT_EQ(packed["MonitorTour"][0u]["Channels"].size(), 256u);

    std::string many = "{ \"PtzLink\" : [";
    for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + "[\"Preset\",1,2,3,4]";
    LegacyHandler links;
    links.parseAndPack(many + "] }");
    EXPECT_EQ(links.handle->nPtzLinkExNum, 256);
}

TEST(LegacyEventHandler, UnionWeekTableAndEighthRow)
{
    std::string rows = "[";
    for (int d = 0; d < 8; ++d) {
        rows += std::string(d ? "," : "") + "[";
        for (int s = 0; s < 6; ++s)
            rows += std::string(s ? "," : "") + "\"" + std::to_string(d + 1) + " 01:02:03-04:05:06\"";
        rows += "]";
    }
    rows += "]";
    auto handle = std::make_unique<__CFG_UNION_EVENT_HANDLE>();
    ASSERT_EQ(ParseEventHandler(codectest::jsonOf("{ \"TimeSection\" : " + rows + " }"), handle.get()), 1);
    EXPECT_EQ(handle->stuEventHandler.stuTimeSection.bEnableHoliday, 1);
    EXPECT_EQ(handle->stuTimeSection[6][5].dwRecordMask, 7);
    handle->stuTimeSection[0][0].dwRecordMask = 9;
    Value packed;
    ASSERT_EQ(PacketEventHandler(handle.get(), packed), 1);
    EXPECT_EQ(packed["TimeSection"].size(), 8u);
    EXPECT_EQ(packed["TimeSection"][0u][0u], Value("9 01:02:03-04:05:06"));
    EXPECT_EQ(packed["TimeSection"][7u][0u], Value("8 01:02:03-04:05:06"));

    tagCFG_SIZE size{10, 20};
    Value sizeText;
    JsonSize::pack(sizeText, size);
    EXPECT_EQ(DuzADE::Json::WriteFastText(sizeText), "[ 10.00000000000000, 20.00000000000000 ]\n");
    tagCFG_SIZE back{};
    EXPECT_TRUE(JsonSize::parse(sizeText, back));
    EXPECT_EQ(back.nWidth, 10.0f);
}

struct VersionedHandler {
    std::unique_ptr<tagAV_CFG_EventHandler> handler = std::make_unique<tagAV_CFG_EventHandler>();
    std::string parseAndPack(const std::string& text)
    {
        EXPECT_EQ(ParseEventHandler(codectest::jsonOf(text), handler.get()), 1);
        Value out;
        EXPECT_EQ(PacketEventHandler(handler.get(), out), 1);
        return DuzADE::Json::WriteFastText(out);
    }
};

const char kFalseEnables[] =
    "\"AlarmOutEnable\" : false, \"BeepEnable\" : false, \"ExAlarmOutEnable\" : false, \"JpegSummary\" : \"\", "
    "\"LogEnable\" : false, \"MMSEnable\" : false, \"MailEnable\" : false, \"MessageEnable\" : false, "
    "\"PtzLinkEnable\" : false, \"RecordEnable\" : false, \"SnapshotEnable\" : false, \"SnapshotTitleEnable\" : "
    "false, ";

TEST(VersionedEventHandler, EmptyObjectInitialisesAndPacksEnables)
{
    VersionedHandler v;
    EXPECT_EQ(v.parseAndPack("{}"), std::string("{ ") + kFalseEnables + "\"TimeSection\" : " + codectest::zeroSectionRows(7) +
                                        ", \"TipEnable\" : false, \"VideoTitleEnable\" : false, \"VoiceEnable\" : "
                                        "false }\n");
    EXPECT_EQ(v.handler->nStructSize, static_cast<int>(sizeof(tagAV_CFG_EventHandler)));
    EXPECT_EQ(v.handler->stuTimeSect[6][5].nStructSize, static_cast<int>(sizeof(AV_CFG_TimeSection)));
    EXPECT_EQ(v.handler->stuVideoTitles[31].stuBackColor.nStructSize, static_cast<int>(sizeof(AV_CFG_Color)));
    EXPECT_EQ(v.handler->stuTour[127].nStructSize, static_cast<int>(sizeof(tagAV_CFG_TourLink)));
}

TEST(VersionedEventHandler, FullHandlerRoundTrips)
{
    RegisterSplitModeNames(&kHandlerSplits);
    const std::string text =
        "{ \"AlarmOutChannels\" : [ 5 ], \"AlarmOutEnable\" : true, \"AlarmOutLatch\" : 10, \"BeepEnable\" : true, "
        "\"DB\" : [ \"a\", \"b\" ], \"Dejitter\" : 3, \"Delay\" : 0, \"ExAlarmOutChannels\" : [ 0, 1023 ], "
        "\"ExAlarmOutEnable\" : false, \"JpegSummary\" : \"s\", \"LogEnable\" : true, \"MMSEnable\" : false, "
        "\"MailEnable\" : false, \"MessageEnable\" : false, \"MonitorTour\" : [ { \"Channels\" : [ 3, 1 ], "
        "\"Enable\" : true, \"Split\" : \"Split9\" } ], \"PtzLink\" : [ [ \"Tour\", 3, 0, 0, 0 ] ], "
        "\"PtzLinkEnable\" : true, \"RecordChannels\" : [ 0, 1, 1023 ], \"RecordEnable\" : true, "
        "\"RecordLatch\" : 30, \"SnapshotChannels\" : [ 2 ], \"SnapshotEnable\" : true, \"SnapshotPeriod\" : 1, "
        "\"SnapshotTitle\" : [ { \"BackColor\" : [ 0, 0, 0, 0 ], \"FrontColor\" : [ 1, 2, 3, 4 ], \"Point\" : [ -5, "
        "6 ], \"Size\" : [ 7, 8 ], \"Text\" : \"t\" } ], \"SnapshotTitleEnable\" : true, \"TimeSection\" : " +
        codectest::zeroSectionRows(7) + ", \"TipEnable\" : false, \"VideoTitleEnable\" : false, \"VoiceEnable\" : false }\n";
    VersionedHandler v;
    EXPECT_EQ(v.parseAndPack(text), text);
    RegisterSplitModeNames(nullptr);
}

TEST(VersionedEventHandler, ListsAndBounds)
{
    VersionedHandler v;
    std::string titles = "[";
    for (int i = 0; i < 40; ++i) titles += std::string(i ? "," : "") + "{\"Text\":\"t\"}";
    Value packed = codectest::jsonOf(v.parseAndPack(
        "{ \"RecordChannels\" : [ 1023, 1024, -5 ], \"PtzLink\" : [ [ \"tour\", 3, 0, 0, 0 ], [ \"x\", 1, 1, 1, 1 ] ], "
        "\"SnapshotTitle\" : " + titles + "], \"DB\" : [ \"a\", \"" + std::string(40, 'n') + "\" ] }"));
    EXPECT_EQ(packed["RecordChannels"], codectest::jsonOf("[1023]"));
    EXPECT_EQ(v.handler->stuPtzLink[0].emType, 2);
    EXPECT_EQ(packed["PtzLink"].size(), 1u);
    EXPECT_EQ(v.handler->nSnapTitleNum, 32);
    EXPECT_EQ(std::string(v.handler->szDBKeys[1]), std::string(31, 'n'));

    // Counts a caller set beyond their bounds, and nested records without
    // their size, which are left out.
    v.handler->nPtzLinkNum = 5000;
    v.handler->nTourNum = -1;
    v.handler->nSnapTitleNum = 1;
    v.handler->stuSnapTitles[0].stuPoint.nStructSize = 0;
    v.handler->stuTimeSect[0][0].nStructSize = 0;
    Value out;
    PacketEventHandler(v.handler.get(), out);
    EXPECT_FALSE(out["SnapshotTitle"][0u].isMember("Point"));
    EXPECT_TRUE(out["SnapshotTitle"][0u].isMember("Size"));
    EXPECT_TRUE(out["TimeSection"][0u][0u].isNull());
    EXPECT_FALSE(out.isMember("MonitorTour"));
}

TEST(VersionedEventHandler, CopyStopsAtEachSideSize)
{
    VersionedHandler source;
    source.parseAndPack("{ \"RecordEnable\" : true, \"JpegSummary\" : \"j\", \"PtzLink\" : [ [ \"Preset\", 9, 0, 0, 0 ] ] }");
    auto whole = std::make_unique<tagAV_CFG_EventHandler>();
    InitEventHandler(whole.get());
    InterfaceParamConvert(source.handler.get(), whole.get());
    EXPECT_EQ(whole->bRecordEnable, 1);
    EXPECT_EQ(whole->stuPtzLink[0].nParam1, 9);
    EXPECT_STREQ(whole->szJpegSummary, "j");

    // A caller that knows only the head of the record, with its nested
    // PTZ links unsized: nothing beyond its size is written.
    auto older = std::make_unique<tagAV_CFG_EventHandler>();
    older->nStructSize = static_cast<int>(offsetof(tagAV_CFG_EventHandler, bPtzLinkEnable));
    older->szJpegSummary[0] = 'x';
    InterfaceParamConvert(source.handler.get(), older.get());
    EXPECT_EQ(older->bRecordEnable, 1);
    EXPECT_EQ(older->stuPtzLink[0].nParam1, 0);
    EXPECT_EQ(older->szJpegSummary[0], 'x');
}

} // namespace

/*
 * Pins down the C interface of the parser by the bare numbers it answers: handles, result codes,
 * result texts and parameter records. Tests that need a handle create it, drive it through the SP_
 * calls and destroy it before they end. That matters because handle numbers come from one shared
 * table, and the first test counts on finding it empty. The last two tests also push built QXAV
 * frames, to see what becomes of frames still waiting and of settings made before the type is
 * known.
 */
#include "QxavBuilder.h"
#include "StreamParser/StreamParserApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ParserTest;

// Fills the table, then checks which numbers are reused. It holds only while no other handle is
// alive in the process: a leftover handle 1 would make the front 2, and a leftover 50 would make
// the 4095th creation fail.
TEST(SpInterface, HandleTableLimitAndLowestFreeSlot)
{
    std::vector<intptr_t> handles;
    for (int i = 0; i < 4095; ++i) {
        intptr_t h = SP_CreateStreamParser(0x100000);
        ASSERT_NE(h, 0) << "creation " << i;
        handles.push_back(h);
    }
    EXPECT_EQ(handles.front(), 1);
    EXPECT_EQ(handles.back(), 4095);
    EXPECT_EQ(SP_CreateStreamParser(0x100000), 0);
    // 100 is freed before 7, yet 7 must come back first: the lowest free number is taken, not the
    // one that has been free longest.
    EXPECT_EQ(SP_Destroy(100), 0);
    EXPECT_EQ(SP_Destroy(7), 0);
    EXPECT_EQ(SP_CreateStreamParserEx(8, 0), 7);
    EXPECT_EQ(SP_CreateStreamParserEx(8, 0), 100);
    // 7 and 100 are live again under their old numbers, so the list still names the whole table
    // and each handle is destroyed once.
    for (intptr_t h : handles)
        EXPECT_EQ(SP_Destroy(h), 0);
    EXPECT_EQ(SP_Destroy(7), 1);
}

TEST(SpInterface, InvalidHandlesAndNullArguments)
{
    intptr_t h = SP_CreateStreamParser(0x100000);
    ASSERT_NE(h, 0);
    SP_FRAME_INFO frame;
    EXPECT_EQ(SP_GetOneFrame(h, &frame), 14);
    int type = -1;
    EXPECT_EQ(SP_GetStreamType(h, &type), 0);
    EXPECT_EQ(type, 0);
    // Both arguments are bad here, and the 6 shows that this call judges the pointer before the
    // handle. SP_GetOneFrame does the reverse and answers 1 for a freed handle with a null frame.
    EXPECT_EQ(SP_GetStreamType(0, nullptr), 6);
    EXPECT_EQ(SP_GetStreamType(5000, &type), 1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(SP_GetProcess(h, nullptr), 1) << "a file call on a stream handle";
    EXPECT_EQ(SP_FlushBuffer(h), 15);
    EXPECT_EQ(SP_ClearBuffer(h), 0);
    EXPECT_EQ(SP_GetRemainData(h, nullptr, nullptr), 6);
    // The handle remembers the latest refusal, so the 6 has replaced the 15 from the flush. An
    // unknown handle has no stored code and gets 1 as the answer itself.
    EXPECT_EQ(SP_GetLastError(h), 6);
    EXPECT_EQ(SP_GetLastError(0), 1);
    EXPECT_EQ(SP_Destroy(h), 0);
    EXPECT_EQ(SP_Destroy(h), 1);
    // The handle is freed by now, so it is judged before the missing bytes.
    EXPECT_EQ(SP_ParseData(h, nullptr, 0), 1);
    EXPECT_EQ(SP_Destroy(-1), 1);
}

// A pull that finds nothing queued answers from the handle table alone; a
// freed or unknown handle is never taken for an empty queue.
TEST(SpInterface, PullsOnLiveFreedAndUnknownHandles)
{
    const intptr_t h = SP_CreateStreamParser(0x100000);
    ASSERT_NE(h, 0);
    SP_FRAME_INFO frame;
    EXPECT_EQ(SP_GetOneFrame(h, &frame), 14);
    EXPECT_EQ(SP_GetOneFrame(h, nullptr), 6);
    EXPECT_EQ(SP_Destroy(h), 0);
    EXPECT_EQ(SP_GetOneFrame(h, &frame), 1);
    EXPECT_EQ(SP_GetOneFrame(h, nullptr), 1);
    // 0 and -1 lie below the first handle, and 4096 is one past the highest, 4095.
    for (intptr_t unknown : {intptr_t{0}, intptr_t{-1}, intptr_t{4096}})
        EXPECT_EQ(SP_GetOneFrame(unknown, &frame), 1) << unknown;
}

TEST(SpInterface, ResultTextsAndParseTypes)
{
    // The position in this list is the result code, so entries cannot be reordered or inserted in
    // the middle.
    const char* const texts[] = {"Success!",
                                 "Invalid handle!",
                                 "File type no supported!",
                                 "Stream type no supported!",
                                 "Create thread failed!",
                                 "Close thread failed!",
                                 "Null parameters",
                                 "Index out of range",
                                 "File size is 0",
                                 "File bad formatted!",
                                 "File read error!",
                                 "File open error!",
                                 "Buffer inside dll is overflow!",
                                 "System is out of memory!",
                                 "list is empty",
                                 "IVS version is wrong!",
                                 "IVS object count out of range!",
                                 "IVS parse type is not supported!"};
    char* text = nullptr;
    for (int code = 0; code < 18; ++code) {
        ASSERT_EQ(SP_ErrorToString(code, &text), 0);
        EXPECT_STREQ(text, texts[code]);
    }
    // 18 is the first code past the list. Unknown codes still succeed and give a fallback text.
    for (int code : {18, -1, 1000}) {
        ASSERT_EQ(SP_ErrorToString(code, &text), 0);
        EXPECT_STREQ(text, "Unknown error!");
    }
    EXPECT_EQ(SP_ErrorToString(0, nullptr), 6);

    struct Case {
        int streamType, parseType;
    };
    const Case cases[] = {{148, 0}, {194, 0}, {0, 0}, {9, 2}, {8, 3}, {150, 3}, {20, 1}, {136, 0}, {151, 1}};
    for (const Case& c : cases) {
        // Starts at -1 because 0 is a valid answer that must be seen to be written.
        int parseType = -1;
        EXPECT_EQ(SP_GetParseType(c.streamType, &parseType), 0);
        EXPECT_EQ(parseType, c.parseType) << c.streamType;
    }
    EXPECT_EQ(SP_GetParseType(8, nullptr), 6);
    SP_LOAD_PARAM load{};
    EXPECT_EQ(SP_LoadLibrary(&load), 0);
    EXPECT_EQ(SP_LoadLibrary(nullptr), 0);
    EXPECT_EQ(SP_ReleaseLibrary(), 0);
}

TEST(SpInterface, RtpParameterRecords)
{
    // QXAV has no RTP parameters: the handle keeps the values and reads back
    // what the caller gave.
    intptr_t h = SP_CreateStreamParserEx(8, 0);
    SP_RTP_PARAM param{};
    param.payloadType = 96;
    EXPECT_EQ(SP_SetParam(h, 0, nullptr, 48), 6);
    // One byte less than the 48-byte record is refused.
    EXPECT_EQ(SP_SetParam(h, 0, &param, 47), 6);
    EXPECT_EQ(SP_SetParam(h, 0, &param, 48), 0);
    EXPECT_EQ(SP_SetParam(h, 1, &param, 0), 0);
    // The size goes in as the room available and comes back as the bytes given: 47 is refused, 48
    // stays 48, and kind 2 below turns it into 0.
    unsigned int size = 47;
    EXPECT_EQ(SP_GetParam(h, 0, &param, &size), 6);
    size = 48;
    EXPECT_EQ(SP_GetParam(h, 0, &param, &size), 0);
    EXPECT_EQ(size, 48u);
    EXPECT_EQ(param.payloadType, 96);
    EXPECT_EQ(SP_GetParam(h, 2, &param, &size), 0);
    EXPECT_EQ(size, 0u);
    SP_Destroy(h);
}

TEST(SpInterface, PushDiscardsFramesNotPulled)
{
    QxavFrame f;
    f.type = 0xF0;
    Bytes a = Concat({BuildFrame(f), Pattern(48, 1)});
    f.seq = 0;
    f.body = Pattern(10, 2);
    Bytes b = Concat({BuildFrame(f), Pattern(48, 3)});
    intptr_t h = SP_CreateStreamParser(0x100000);
    ASSERT_EQ(SP_ParseData(h, a.data(), static_cast<int>(a.size())), 0);
    ASSERT_EQ(SP_ParseData(h, b.data(), static_cast<int>(b.size())), 0);
    SP_FRAME_INFO frame;
    ASSERT_EQ(SP_GetOneFrame(h, &frame), 0);
    // A body of 10 bytes identifies the frame of the second push; the 14 after it shows that
    // nothing from the first push is left.
    EXPECT_EQ(frame.frameBodyLen, 10u);
    EXPECT_EQ(SP_GetOneFrame(h, &frame), 14);
    SP_Destroy(h);
}

// RTP settings given to a handle left to detection are kept before the type
// is known (and through a clear then), and stay once a type is recognised.
TEST(SpInterface, SettingsBeforeTheTypeIsKnownAreKept)
{
    const intptr_t h = SP_CreateStreamParser(0x100000);
    ASSERT_NE(h, 0);
    SP_RTP_PARAM set = {};
    set.encodeType = 4;
    set.payloadType = 96;
    set.audioSample = 48000;
    set.audioChannels = 2;
    set.audioPayloadType = 97;
    set.audioEncodeType = 26;
    set.frameRate = 25;
    ASSERT_EQ(SP_SetParam(h, SP_PARAM_RTP, &set, sizeof(set)), 0);
    auto expectKept = [&](const char* when) {
        SP_RTP_PARAM got;
        // The fill makes a field the call leaves unwritten show up as 0xEE bytes. This also covers
        // channelCount, which was never set and must read back as 0.
        std::memset(&got, 0xEE, sizeof(got));
        unsigned int size = sizeof(got);
        ASSERT_EQ(SP_GetParam(h, SP_PARAM_RTP, &got, &size), 0) << when;
        EXPECT_EQ(size, sizeof(got)) << when;
        EXPECT_EQ(got.encodeType, 4) << when;
        EXPECT_EQ(got.payloadType, 96) << when;
        EXPECT_EQ(got.audioSample, 48000) << when;
        EXPECT_EQ(got.audioChannels, 2) << when;
        EXPECT_EQ(got.audioPayloadType, 97) << when;
        EXPECT_EQ(got.audioEncodeType, 26) << when;
        EXPECT_EQ(got.frameRate, 25) << when;
        EXPECT_EQ(got.channelCount, 0) << when;
    };
    expectKept("before any byte");
    // A hundred zero bytes settle no type, so the settings are still read from an undecided
    // handle.
    unsigned char zeros[100] = {};
    SP_ParseData(h, zeros, sizeof(zeros));
    expectKept("with no type yet");
    EXPECT_EQ(SP_ClearBuffer(h), 0);
    expectKept("after a clear");
    // A QXAV frame settles the type; its parser takes no RTP setting, and
    // the handle still answers what the caller gave.
    QxavFrame f;
    f.type = 0xF0;
    f.body = Pattern(64, 1);
    Bytes frames = Concat({BuildFrame(f), BuildFrame(f)});
    SP_ParseData(h, frames.data(), static_cast<int>(frames.size()));
    SP_FlushBuffer(h);
    int type = 0;
    ASSERT_EQ(SP_GetStreamType(h, &type), 0);
    EXPECT_EQ(type, SP_STREAM_TYPE_QXAV);
    expectKept("once the type is known");
    EXPECT_EQ(SP_Destroy(h), 0);
}

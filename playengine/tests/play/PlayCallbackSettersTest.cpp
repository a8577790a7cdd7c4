// Intelligent-video data frames reaching the IVS function, and the setters
// that a port of pushed data answers without a file behind it.
#include <gtest/gtest.h>

#include <cstring>

#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/CallBackManager.h"

using namespace playtest;

namespace {

struct IvsCall {
    int type;
    std::vector<uint8_t> data;
    int frameId;
    std::vector<uint8_t> extra;  // the bytes extra points to, or the type it carries
};

struct IvsCalls {
    std::mutex lock;
    std::vector<IvsCall> calls;
};

void OnIvs(char* data, int type, int length, int frameId, void* extra, void* user)
{
    auto* calls = static_cast<IvsCalls*>(user);
    IvsCall call{type, std::vector<uint8_t>(data, data + length), frameId, {}};
    const auto* bytes = static_cast<const uint8_t*>(extra);
    if (type == 11) call.extra.assign(bytes, bytes + 3);
    else if (type == 12) call.extra.assign(bytes, bytes + 6);
    else call.extra.push_back(static_cast<uint8_t>(reinterpret_cast<intptr_t>(extra)));
    std::lock_guard<std::mutex> guard(calls->lock);
    calls->calls.push_back(call);
}

__SF_FRAME_INFO DataFrame(uint8_t subType, std::vector<uint8_t>& body)
{
    __SF_FRAME_INFO f;
    std::memset(&f, 0, sizeof f);
    f.nFrameType = 3;
    f.nFrameSubType = subType;
    f.pContent = body.data();
    f.pHeader = body.data();
    f.nFrameBodyLength = static_cast<uint32_t>(body.size());
    return f;
}

// Each data sub-type goes to the IVS function with its own IVS type and
// extra argument, numbered with the latest video frame; invalid frames and
// other sub-types go nowhere.
TEST(IvsDispatch, DataSubTypesMapToIvsTypes)
{
    qxplay::CCallBackManager manager(101);
    IvsCalls got;
    ASSERT_EQ(manager.SetCallBack(qxplay::CB_IVS, reinterpret_cast<void*>(&OnIvs), &got), 1);
    manager.SetInt32(qxplay::CB_KEY_IVS_FRAME_ID, 42);
    std::vector<uint8_t> body = {1, 2, 3, 4, 5};

    struct Case {
        uint8_t subType;
        int type;
    } typed[] = {{12, 9}, {15, 5}, {14, 4}, {10, 13}};
    for (const Case& c : typed) {
        __SF_FRAME_INFO f = DataFrame(c.subType, body);
        EXPECT_EQ(manager.OnDataCallBackFunc(&f), 1);
    }
    __SF_FRAME_INFO prefixed = DataFrame(21, body);
    prefixed.byParserTail[0] = 0xA;
    prefixed.byParserTail[1] = 0xB;
    prefixed.byParserTail[2] = 0xC;
    manager.OnDataCallBackFunc(&prefixed);
    __SF_FRAME_INFO info = DataFrame(22, body);
    info.nExtValue1 = 0x0201;
    info.nExtValue2 = 0x0403;
    info.nExtByte1 = 0x55;
    info.nExtByte2 = 0x77;
    manager.OnDataCallBackFunc(&info);
    __SF_FRAME_INFO invalid = DataFrame(12, body);
    invalid.nFrameValid = 2;
    manager.OnDataCallBackFunc(&invalid);
    __SF_FRAME_INFO other = DataFrame(3, body);
    manager.OnDataCallBackFunc(&other);

    ASSERT_EQ(got.calls.size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got.calls[i].type, typed[i].type);
        EXPECT_EQ(got.calls[i].extra, std::vector<uint8_t>{static_cast<uint8_t>(typed[i].type)});
    }
    EXPECT_EQ(got.calls[4].type, 11);
    EXPECT_EQ(got.calls[4].extra, (std::vector<uint8_t>{0xA, 0xB, 0xC}));
    EXPECT_EQ(got.calls[5].type, 12);
    EXPECT_EQ(got.calls[5].extra, (std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 0x55, 0x77}));
    for (const IvsCall& call : got.calls) {
        EXPECT_EQ(call.data, body);
        EXPECT_EQ(call.frameId, 42);
    }
}

// Sub-type 11 takes the frame's own number; content that starts with 0xA1
// also reaches the IVS function whole, after the element parser had its go.
TEST(IvsDispatch, TrackFrameStartingWithA1IsHandedOnWhole)
{
    qxplay::CCallBackManager manager(101);
    IvsCalls got;
    manager.SetCallBack(qxplay::CB_IVS, reinterpret_cast<void*>(&OnIvs), &got);
    for (uint8_t first : {uint8_t{0xA1}, uint8_t{0x07}}) {
        std::vector<uint8_t> body = {first, 0, 0, 0, 0, 0};
        __SF_FRAME_INFO f = DataFrame(11, body);
        f.nFrameID = 9;
        manager.OnDataCallBackFunc(&f);
    }
    ASSERT_EQ(got.calls.size(), 1u);
    EXPECT_EQ(got.calls[0].type, 10);
    EXPECT_EQ(got.calls[0].frameId, 9);
    EXPECT_EQ(got.calls[0].data.size(), 6u);
}

// Through a port: data frames pushed in the private stream format reach the
// function registered with PLAY_SetIVSCallBack, numbered with the video
// frame dealt before them.
TEST(IvsDispatch, PushedDataFramesReachTheIvsFunction)
{
    ParserTest::QxavFrame video;
    video.type = 0xFD;
    video.seq = 7;
    video.body = ParserTest::Pattern(64, 1);
    ParserTest::QxavFrame ivs;
    ivs.type = 0xF1;
    ivs.sub = 9;  // IVS data
    ivs.body = ParserTest::Pattern(40, 2);
    ParserTest::QxavFrame prefixed;
    prefixed.type = 0xF1;
    prefixed.sub = 18;  // body led by a 4-byte prefix
    prefixed.body = ParserTest::Concat({{4, 0xA, 0xB, 0xC}, ParserTest::Pattern(20, 3)});
    const ParserTest::Bytes stream =
        ParserTest::Concat({ParserTest::BuildFrame(video), ParserTest::BuildFrame(ivs), ParserTest::BuildFrame(prefixed)});

    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);
    IvsCalls got;
    Received received;
    ASSERT_EQ(PLAY_SetIVSCallBack(p, &OnIvs, &got), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &received), 1);
    ASSERT_EQ(PLAY_Play(p, nullptr), 1);
    ASSERT_TRUE(PushAll(p, stream, 4096));
    ASSERT_EQ(PLAY_Flush(p), 1);
    EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);

    std::lock_guard<std::mutex> guard(got.lock);
    ASSERT_EQ(got.calls.size(), 2u);
    EXPECT_EQ(got.calls[0].type, 9);
    EXPECT_EQ(got.calls[0].data, ivs.body);
    EXPECT_EQ(got.calls[0].frameId, 7);
    EXPECT_EQ(got.calls[1].type, 11);
    EXPECT_EQ(got.calls[1].extra, (std::vector<uint8_t>{0xA, 0xB, 0xC}));
    EXPECT_EQ(got.calls[1].data, ParserTest::Pattern(20, 3));
}

// The frame choice takes 0 and 1 only; a cut range needs an indexed file, so
// a port of pushed data takes only the whole range; the inert setters store
// nothing and answer 0; every setter refuses a port out of range.
TEST(CallbackSetters, AnswersOfAPortWithoutAFile)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);

    EXPECT_EQ(PLAY_ChooseFrame(p, 1), 1);
    EXPECT_EQ(PLAY_ChooseFrame(p, 0), 1);
    EXPECT_EQ(PLAY_ChooseFrame(p, 2), 0);
    EXPECT_EQ(PLAY_SetPercentCallBack(p, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetPercentCallBack(p, 1000, 2000, nullptr, nullptr), 0);
    EXPECT_EQ(PLAY_RenderPrivateData(p, 1, 0), 1);
    EXPECT_EQ(PLAY_RenderPrivateData(p, 0, 0), 1);
    EXPECT_EQ(PLAY_SetFileRefCallBack(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetFileRefCallBackEx(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetFileTimeDoneCallBack(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetAnalyzePositionCallback(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetFileIndexProgressCallBack(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetMultiFrameDecCallBack(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetDecInfoCallBack(p, nullptr, nullptr), 1);
    EXPECT_EQ(PLAY_SetDoubleVisibleDecCallBack(p, nullptr, nullptr), 1);

    int dummy = 0;
    for (int q : {p, -1}) {
        EXPECT_EQ(PLAY_SetVerifyCallBack(q, &dummy, &dummy), 0);
        EXPECT_EQ(PLAY_SetMultiFrameCallBack(q, &dummy, &dummy), 0);
        EXPECT_EQ(PLAY_SetGPSCallBack(q, &dummy, &dummy), 0);
        EXPECT_EQ(PLAY_SetSorrelWaterMarkCallBack(q, &dummy, &dummy), 0);
    }
    for (int bad : {-1, 512}) {
        EXPECT_EQ(PLAY_SetIVSCallBack(bad, &OnIvs, nullptr), 0);
        EXPECT_EQ(PLAY_ChooseFrame(bad, 0), 0);
        EXPECT_EQ(PLAY_SetPercentCallBack(bad, 0, 0, nullptr, nullptr), 0);
        EXPECT_EQ(PLAY_RenderPrivateData(bad, 1, 0), 0);
        EXPECT_EQ(PLAY_SetFileRefCallBack(bad, nullptr, nullptr), 0);
    }
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

}  // namespace

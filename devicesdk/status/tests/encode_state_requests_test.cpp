// The encoder's whole state and the remote channel's audio formats: the
// texts by jq, the compression table by exact spelling, and the bounds.
#include <gtest/gtest.h>

#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/EncodeStateRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::parsedJson;
using devsdktest::replyTo;
using devsdktest::requestText;

TEST(EncodeState, WholeState)
{
    CReqEncodeGetWholeState state;
    state.SetRequestInfo({5, 3 * 256 + 43, 0});
    EXPECT_TRUE(jqRequestIs(requestText(state), R"({"method":"encode.getWholeState","params":null})"))
        << requestText(state);
    EXPECT_EQ(0, replyTo(state, R"({"result":true,"params":{"state":3}})"));
    EXPECT_EQ(3, state.GetWholeState());
    CReqEncodeGetWholeState bare;
    EXPECT_EQ(0, replyTo(bare, R"({"result":true})"));
    EXPECT_EQ(0, bare.GetWholeState());
    EXPECT_NE(0, replyTo(bare, R"({"result":false,"params":{"state":3}})"));
}

TEST(EncodeState, InstanceParameters)
{
    struct Case {
        int stream, channel;
        const char* params;
    } const cases[] = {
        {4, 0, R"({"stream":"Talkback","channel":1})"}, // talk-back channels count from 1
        {1, 2, R"({"stream":"Extra1","channel":2})"},
        {3, 2, R"({"stream":"Extra3","channel":2})"},
        {0, 2, R"({"stream":"","channel":2})"},
        {5, 2, R"({"stream":"","channel":2})"},
    };
    for (const Case& c : cases) {
        DuzADE::Json::Value params;
        ASSERT_TRUE(serialize(tagDEV_AUDIO_ENCODE_INSTANCE_INFO{12, c.channel, c.stream}, params));
        EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(params), c.params)) << c.stream;
    }
    DuzADE::Json::Value params(1);
    ASSERT_TRUE(serialize(tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO{12, 1, 1}, params));
    EXPECT_TRUE(params.isNull());
}

TEST(EncodeState, FormatsReply)
{
    struct Case {
        const char* format;
        int type, bits;
        uint32_t rate;
        int period;
    } const cases[] = {
        {R"({"Compression":"G.711Mu","Frequency":8000,"Depth":16})", 4, 16, 8000, 0},
        {R"({"Compression":"pcm","Frequency":8000})", 0, 0, 8000, 0},
        {R"({"Compression":"PCM","Frequency":"8000","PacketPeriod":40})", 1, 0, 0, 40},
        {R"({"Compression":22,"Depth":8.5})", 0, 0, 0, 0},
        {R"({"Compression":"MPEG2-Layer2"})", 12, 0, 0, 0},
        {R"({"Compression":"MP3"})", 22, 0, 0, 0},
        {"7", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QXDEV_TALKDECODE_INFO entry{};
        entry.reserved[0] = 'k';
        ASSERT_TRUE(deserialize(parsedJson(c.format), entry));
        EXPECT_EQ(c.type, entry.encodeType) << c.format;
        EXPECT_EQ(c.bits, entry.nAudioBit) << c.format;
        EXPECT_EQ(c.rate, entry.dwSampleRate) << c.format;
        EXPECT_EQ(c.period, entry.nPacketPeriod) << c.format;
        EXPECT_EQ('k', entry.reserved[0]) << "the rest of the entry stays";
    }

    std::string formats;
    for (int i = 0; i < 100; ++i) formats += std::string(i ? "," : "") + R"({"Compression":"AAC"})";
    auto out = std::make_unique<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
    ASSERT_TRUE(deserialize(parsedJson(R"({"formats":[)" + formats + "]}"), *out));
    EXPECT_EQ(64, out->nFormatNum);
    EXPECT_EQ(8, out->stuFormats[63].encodeType);
    for (const char* none : {"{}", R"({"formats":[]})", R"({"formats":{"Compression":"AAC"}})", "null"}) {
        out->nFormatNum = 9;
        ASSERT_TRUE(deserialize(parsedJson(none), *out));
        EXPECT_EQ(0, out->nFormatNum) << none;
    }
}

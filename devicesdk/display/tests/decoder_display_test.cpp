// What a decoder shows: the video-out windows text (keys in order, a count
// the text does not hold), the video channels' states read through the
// extended configuration on the stand-in, and the silence and reboot
// parameters.
#include <gtest/gtest.h>

#include <vector>

#include "DisplayFixture.h"
#include "configex/DevConfigEx.h"
#include "configex/VideoInfoHook.h"
#include "display/DecoderDisplay.h"

using disptest::OnStandIn;

namespace {

// Checks three separate paths of the decoder display code. The first parses window text in a
// request object and copies the records out, with no device involved. The second queries a
// scripted device through the configuration object and relies on a request maker that is set
// outside that object, so setting, querying and clearing must keep their order. The third writes
// silence parameters to JSON in memory, then sends a reboot request and compares what arrived.
const char kTwoOutputs[] = "VideoOutNum:2\r\nBackboardNum:1\r\nScreenNum:4\r\nWindows:16\r\n"
                           "BackboardNum:2\r\nScreenNum:2\r\nWindows:4\r\n\r\n";

} // namespace

TEST(DecoderDisplay, VideoOutWindowsText)
{
    CA4VideoOutWindows query;
    query.SetRequestInfo(3);
    EXPECT_EQ("Channel:3\r\n\r\n", disptest::textOf(query));

    ASSERT_EQ(0, query.Deserialize(kTwoOutputs, sizeof kTwoOutputs - 1));
    std::vector<tagQX_VIDEO_OUT_WINDOW> windows(2, tagQX_VIDEO_OUT_WINDOW{sizeof(tagQX_VIDEO_OUT_WINDOW), 0, 0, 0});
    ASSERT_EQ(2, query.CopyTo(windows.data(), 2));
    EXPECT_EQ(1, windows[0].nBackboardID);
    EXPECT_EQ(4, windows[0].nScreenID);
    EXPECT_EQ(16, windows[0].nWindowID);
    EXPECT_EQ(2, windows[1].nBackboardID);
    EXPECT_EQ(2, windows[1].nScreenID);
    EXPECT_EQ(4, windows[1].nWindowID);
    // The second record is cleared so that a write past the room for one would show. The return
    // value is the number copied, not the number parsed.
    windows[1] = {sizeof(tagQX_VIDEO_OUT_WINDOW), 0, 0, 0};
    EXPECT_EQ(1, query.CopyTo(windows.data(), 1));
    EXPECT_EQ(0, windows[1].nWindowID);

    struct Case {
        const char* text;
        int result;
        size_t records;
    };
    const std::string longValue = "VideoOutNum:" + std::string(64, '1') + "\r\n";
    // A count of 0 or below succeeds with no records. When the second of two records lacks its
    // Windows line, the whole parse fails and the complete first record is not kept either.
    const Case cases[] = {
        {"VideoOutNum:0\r\n", 0, 0},
        {"VideoOutNum:-3\r\n", 0, 0},
        {"VideoOutNum:2\r\nBackboardNum:1\r\nScreenNum:4\r\nWindows:16\r\nBackboardNum:2\r\nScreenNum:2\r\n",
         static_cast<int>(0x80000015), 0},
        // A count far beyond what the text holds ends at the first missing key.
        {"VideoOutNum:2000000000\r\nBackboardNum:1\r\nScreenNum:4\r\nWindows:16\r\n", static_cast<int>(0x80000015), 0},
        {"Windows:1\r\nScreenNum:1\r\nBackboardNum:1\r\nVideoOutNum:1\r\n", static_cast<int>(0x80000015), 0},
        {longValue.c_str(), static_cast<int>(0x80000015), 0},
        {"", static_cast<int>(0x80000015), 0},
    };
    for (const Case& c : cases) {
        // Two good records are parsed before each case, so an empty list afterwards comes from the
        // case itself. A length of 0 succeeds here while the empty text below fails, so 0 does not
        // mean there is no input.
        ASSERT_EQ(0, query.Deserialize(kTwoOutputs, 0));
        EXPECT_EQ(c.result, query.Deserialize(c.text, static_cast<int>(strlen(c.text)))) << c.text;
        EXPECT_EQ(c.records, query.Windows().size()) << c.text;
    }
}

TEST(DecoderDisplay, VideoInformationThroughTheExtendedConfiguration)
{
    OnStandIn d;
    d.script.answerJson("decodeManager.getVideoInfo", R"({"result":true,"params":{"info":[
        {"Enable":true,"State":"Monitor","Netflow":10,"Bitrate":2048,"Frame":25,"Resolution":"D1"},
        {"State":"tour"},{"State":""},{"State":"Tour"},{"State":"Idle"}]}})");
    d.script.start();
    CDevConfigEx config(&d.manager);
    std::vector<tagNET_VIDEOINFO_CHANNEL> channels(4, tagNET_VIDEOINFO_CHANNEL{});
    // The query has room for three channels, so a preset value in the fourth shows whether
    // anything is written there.
    channels[3].emState = -7;
    tagNET_IN_GET_VIDEOINFO in{sizeof in};
    tagNET_OUT_GET_VIDEOINFO out{sizeof out, 3, channels.data(), 0};

    // The maker is not a member of config: whatever was set last applies, and with none set the
    // query ends in an error code.
    SetVideoInfoRequestMaker(nullptr);
    EXPECT_EQ(static_cast<int>(0x80000017), config.QueryDevInfo(d.login(), 19, &in, &out, nullptr, 5000));
    SetVideoInfoRequestMaker(&MakeVideoInfoRequest);
    ASSERT_EQ(0, config.QueryDevInfo(d.login(), 19, &in, &out, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"decodeManager.getVideoInfo","params":null})"))
        << d.last();
    // The device lists five channels, but the count returned is the three there was room for.
    EXPECT_EQ(3, out.nRetVideoInfoNum);
    EXPECT_EQ(1, channels[0].bEnable);
    EXPECT_EQ(3, channels[0].emState);
    EXPECT_EQ(2048, channels[0].nBitrate);
    EXPECT_NE(255, channels[0].emResolution);
    EXPECT_EQ(0, channels[1].emState) << "names are compared exactly";
    EXPECT_EQ(0, channels[2].emState);
    EXPECT_EQ(-7, channels[3].emState) << "past the count asked for";

    // Room for 0 channels is refused even with a valid array pointer, and an input whose size
    // field is only 2 gets a different code.
    tagNET_OUT_GET_VIDEOINFO empty{sizeof empty, 0, channels.data(), 0};
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryDevInfo(d.login(), 19, &in, &empty, nullptr, 5000));
    tagNET_IN_GET_VIDEOINFO unsized{2};
    EXPECT_EQ(static_cast<int>(0x800001a7), config.QueryDevInfo(d.login(), 19, &unsized, &out, nullptr, 5000));
    SetVideoInfoRequestMaker(nullptr);
}

TEST(DecoderDisplay, SilenceAndRebootParameters)
{
    std::vector<tagNET_AUDIO_MATRIX_SILENCE_INFO> entries(6, tagNET_AUDIO_MATRIX_SILENCE_INFO{});
    for (int i = 0; i < 6; ++i) {
        entries[i].nMatrix = i;
        // Entry 0 claims 10 outputs while the loop below fills 8; the expected JSON lists 8, so
        // the count is capped when written.
        entries[i].nOutputCount = i == 0 ? 10 : 1;
        for (int o = 0; o < 8; ++o) entries[i].nOutputChannel[o] = o + 1;
    }
    struct Case {
        int count;
        bool entries;
        const char* expected;
    };
    // Six entries go in and four come out. A count of 0, or a null array with a count of 2, leaves
    // the list null, yet serialize still returns true.
    const Case cases[] = {
        {6, true, R"(.list | length == 4 and .[0].Output == [1,2,3,4,5,6,7,8] and .[3] == {"Matrix":3,"Output":[1]})"},
        {0, true, ".list == null"},
        {2, false, ".list == null"},
    };
    for (const Case& c : cases) {
        tagNET_IN_AUDIO_MATRIX_SILENCE in{sizeof in, 1, c.count, c.entries ? entries.data() : nullptr};
        DuzADE::Json::Value params;
        ASSERT_TRUE(serialize(in, params));
        const std::string text = DuzADE::Json::WriteText(params);
        EXPECT_TRUE(devsdktest::jqHolds(text, std::string(".enable == true and (") + c.expected + ")")) << text;
    }

    OnStandIn d;
    d.script.answerJson("matrix.rebootNetTvDev", R"({"result":true})");
    d.script.start();
    CReqRes<tagNET_IN_REBOOT_NET_DECODING_DEV, tagNET_OUT_REBOOT_NET_DECODING_DEV> reboot("matrix.rebootNetTvDev");
    strcpy(reboot.input().szDeviceID, "tv-3");
    reboot.input().nDelay = 30;
    ASSERT_EQ(0, d.send(reboot));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"matrix.rebootNetTvDev","params":{"deviceID":"tv-3","delay":30}})"))
        << d.last();
}

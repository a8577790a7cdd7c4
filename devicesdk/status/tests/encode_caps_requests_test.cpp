// The encoder capability query: its texts checked with jq (stream, the
// configuration sent as an array), the caps reply picked per channel, the
// resolution names (checked against ffmpeg's size table where it has them),
// the compression, frame-rate and bit-rate rules, and the stepping copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/EncodeCapsRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kEncodeCapsParam{5, 3 * 256 + 43, 0};

std::string sentFor(int stream, const char* config)
{
    auto request = std::make_unique<CReqEncodeGetCfgCaps>();
    request->SetRequestInfo(kEncodeCapsParam, tagNET_IN_ENCODE_CFG_CAPS{sizeof(tagNET_IN_ENCODE_CFG_CAPS), 1, stream, config}, 0);
    return requestText(*request);
}

std::unique_ptr<CReqEncodeGetCfgCaps> replied(const std::string& caps, int channel = 0, int standard = 0)
{
    auto request = std::make_unique<CReqEncodeGetCfgCaps>();
    request->SetRequestInfo(kEncodeCapsParam, tagNET_IN_ENCODE_CFG_CAPS{sizeof(tagNET_IN_ENCODE_CFG_CAPS), channel, 0, nullptr},
                            standard);
    EXPECT_EQ(0, replyTo(*request, R"({"result":true,"params":{"caps":)" + caps + "}}"));
    return request;
}

} // namespace

TEST(EncodeCapsRequests, RequestTexts)
{
    const char* snapshotConfig =
        "[{\"ExtraFormat\":[null,null,null],\"MainFormat\":[null,null,null],\"SnapFormat\":[null,null,null]}]";
    struct Case {
        int stream;
        const char* config;
        const char* expected;
    };
    for (const Case& c : {
             Case{0, nullptr, R"({"method":"encode.getConfigCaps","params":{"channel":1,"stream":"Main"}})"},
             Case{4, nullptr, R"({"method":"encode.getConfigCaps","params":{"channel":1,"stream":"Snapshot"}})"},
             Case{5, nullptr, R"({"method":"encode.getConfigCaps","params":{"channel":1}})"},
             Case{-1, nullptr, R"({"method":"encode.getConfigCaps","params":{"channel":1}})"},
             Case{2, R"({"MainFormat":[{"Video":{"Width":704}}]})", R"({"method":"encode.getConfigCaps",
                  "params":{"channel":1,"stream":"Extra2","config":[{"MainFormat":[{"Video":{"Width":704}}]}]}})"},
             Case{3, snapshotConfig, R"({"method":"encode.getConfigCaps","params":{"channel":1,"stream":"Extra3",
                  "config":[{"ExtraFormat":[null,null,null],"MainFormat":[null,null,null],
                  "SnapFormat":[null,null,null]}]}})"},
             Case{0, "not json", R"({"method":"encode.getConfigCaps","params":{"channel":1,"stream":"Main"}})"},
             Case{0, "42", R"({"method":"encode.getConfigCaps","params":{"channel":1,"stream":"Main"}})"},
         })
        EXPECT_TRUE(jqRequestIs(sentFor(c.stream, c.config), c.expected)) << c.stream << " " << (c.config ? c.config : "");
}

TEST(EncodeCapsRequests, ResolutionNames)
{
    struct Case {
        const char* name;
        int standard;
        int width;
        int height;
    };
    for (const Case& c : {Case{"d1", 1, 704, 480}, Case{"D1", 0, 704, 576}, Case{"D1", 2, 0, 0},
                          Case{"qcif", 1, 176, 120}, Case{"1920x1080", 0, 1920, 1080}, Case{"720P", 0, 1280, 720},
                          Case{"sxga+", 0, 1400, 1050}, Case{"1080N", 1, 960, 1080}, Case{"Huge", 0, 0, 0},
                          Case{"1x2x3", 0, 0, 0}, Case{"0x480", 0, 0, 480}, Case{"XVGA", 0, 1024, 768}}) {
        const QX_RESOLUTION_INFO size = ResolutionOfName(c.name, c.standard);
        EXPECT_EQ(c.width, size.snWidth) << c.name << " " << c.standard;
        EXPECT_EQ(c.height, size.snHight) << c.name << " " << c.standard;
    }
}

// ffmpeg's size table holds five of the names; where its size differs from
// the device's, the difference is the expected one.
TEST(EncodeCapsRequests, NamesSharedWithFfmpegsSizeTable)
{
    struct Case {
        const char* name;
        int width;   // ours
        int height;
    };
    // The device's SVGA is 800 x 592 (ffmpeg: 800 x 600); the device has no
    // "XGA" (ffmpeg: 1024 x 768; the device calls that size "XVGA").
    for (const Case& c : {Case{"vga", 640, 480}, Case{"qvga", 320, 240}, Case{"uxga", 1600, 1200},
                          Case{"svga", 800, 592}, Case{"xga", 0, 0}}) {
        bool ok = false;
        const std::string probed = devsdktest::runCommand(
            std::string("ffprobe -v error -f lavfi -i color=s=") + c.name +
                " -show_entries stream=width,height -of csv=p=0",
            ok);
        ASSERT_TRUE(ok) << c.name;
        const QX_RESOLUTION_INFO ours = ResolutionOfName(c.name, 0);
        EXPECT_EQ(c.width, ours.snWidth) << c.name;
        EXPECT_EQ(c.height, ours.snHight) << c.name;
        const std::string expectedProbe = std::string(c.name) == "svga"  ? "800,600"
                                          : std::string(c.name) == "xga" ? "1024,768"
                                                                         : std::to_string(c.width) + "," +
                                                                               std::to_string(c.height);
        EXPECT_EQ(expectedProbe, probed.substr(0, probed.find_last_not_of("\n") + 1)) << c.name;
    }
}

TEST(EncodeCapsRequests, CapsReplies)
{
    auto four = replied(R"([{"MainFormat":[{}]},{},{"MainFormat":[{},{}],"SnapFormat":[{},{},{}]},{}])", 2);
    EXPECT_EQ(sizeof(tagNET_OUT_ENCODE_CFG_CAPS), four->GetCaps().dwSize);
    EXPECT_EQ(2, four->GetCaps().nMainFormCaps);
    EXPECT_EQ(2, four->GetCaps().nSnapFormCaps);
    auto one = replied(R"([{"ExtraFormat":[{},{},{},{},{}]}])", 2);
    EXPECT_EQ(3, one->GetCaps().nExtraFormCaps);
    auto neither = replied(R"("text")");
    EXPECT_EQ(0u, neither->GetCaps().dwSize);

    auto video = replied(R"({"MainFormat":[{"Audio":{"CompressionTypes":["pcm","G.711MU","Opus","AAC"]},
        "Video":{"CompressionTypes":["H.264","H.265","h.264"],"ResolutionTypes":["VGA","bogus","QVGA"],
        "FPSMax":25,"ResolutionFPSMax":[25,30],"BitRateOptions":[64],"H264Profile":["high","Main","Odd","Baseline","x"],
        "CifPFrameSize":[7,40]}}]})");
    const tagNET_STREAM_CFG_CAPS& m = video->GetCaps().stuMainFormatCaps[0];
    EXPECT_EQ(sizeof m, m.dwSize);
    EXPECT_EQ((std::vector<int>{1, 4, 0, 8}), std::vector<int>(m.nAudioCompressionTypes, m.nAudioCompressionTypes + 4));
    EXPECT_EQ(0x180u, m.dwEncodeModeMask);
    ASSERT_EQ(2, m.nResolutionTypeNum);
    EXPECT_EQ(640, m.stuResolutionTypes[0].snWidth);
    EXPECT_EQ(240, m.stuResolutionTypes[1].snHight);
    EXPECT_EQ(0, m.nFPSMax);
    EXPECT_EQ(30, m.nResolutionFPSMax[1]);
    EXPECT_EQ(0, m.nMaxBitRateOptions);
    EXPECT_EQ(4, m.nH264ProfileRankNum);
    EXPECT_EQ((std::vector<int>{4, 2, 0, 1}), std::vector<int>(m.bH264ProfileRank, m.bH264ProfileRank + 4));
    EXPECT_EQ(7, m.nCifPFrameMinSize);
    EXPECT_EQ(40, m.nCifPFrameMaxSize);
    EXPECT_EQ(0u, video->GetCaps().stuMainFormatCaps[1].dwSize);

    // Per-compression lists: the count follows the last listed compression.
    auto individual = replied(R"({"MainFormat":[{"Video":{"CompressionTypes":["H.264","MJPG"],
        "ResolutionTypes":["VGA"],"IndividualResolution":{"H.264":["1080P","720P","D1"],"MJPG":["CIF"]}}}]})", 0, 1);
    const tagNET_STREAM_CFG_CAPS& i = individual->GetCaps().stuMainFormatCaps[0];
    EXPECT_EQ(1, i.bSupportIndividualResolution);
    EXPECT_EQ(3, i.nIndividualResolutionNums[7]);
    EXPECT_EQ(480, i.stuIndividualResolutionTypes[7][2].snHight);
    EXPECT_EQ(1, i.nIndividualResolutionNums[5]);
    EXPECT_EQ(240, i.stuIndividualResolutionTypes[5][0].snHight);
    EXPECT_EQ(1, i.nResolutionTypeNum);
    EXPECT_EQ(0, i.stuResolutionTypes[0].snWidth);

    auto refused = std::make_unique<CReqEncodeGetCfgCaps>();
    EXPECT_NE(0, replyTo(*refused, R"({"result":false,"params":{"caps":{"MainFormat":[{}]}}})"));
    EXPECT_EQ(0u, refused->GetCaps().dwSize);
}

TEST(EncodeCapsRequests, CopyStepsByEachSidesEntrySize)
{
    auto full = replied(R"({"MainFormat":[{"Video":{"FPSMax":25}}],"SnapFormat":[{"Video":{"FPSMax":5}},{}]})");
    auto target = std::make_unique<tagNET_OUT_ENCODE_CFG_CAPS>();
    memset(static_cast<void*>(target.get()), 0, sizeof *target);
    target->dwSize = sizeof *target;
    for (auto& f : target->stuMainFormatCaps) f.dwSize = sizeof f;
    for (auto& f : target->stuExtraFormatCaps) f.dwSize = sizeof f;
    for (auto& f : target->stuSnapFormatCaps) f.dwSize = sizeof f;
    ASSERT_TRUE(InterfaceParamConvert(&full->GetCaps(), target.get()));
    EXPECT_EQ(25, target->stuMainFormatCaps[0].nFPSMax);
    EXPECT_EQ(5, target->stuSnapFormatCaps[0].nFPSMax);
    EXPECT_EQ(1, target->nMainFormCaps);
    EXPECT_EQ(2, target->nSnapFormCaps);
    // The source's extra entries were never filled (size 0): that array is
    // left as it was.
    target->stuExtraFormatCaps[0].nFPSMax = 9;
    ASSERT_TRUE(InterfaceParamConvert(&full->GetCaps(), target.get()));
    EXPECT_EQ(9, target->stuExtraFormatCaps[0].nFPSMax);
    // A record too short for its snapshot array keeps it, and its counts.
    target->dwSize = sizeof *target - 16;
    target->stuSnapFormatCaps[0].nFPSMax = 0;
    target->nMainFormCaps = 0;
    ASSERT_TRUE(InterfaceParamConvert(&full->GetCaps(), target.get()));
    EXPECT_EQ(0, target->stuSnapFormatCaps[0].nFPSMax);
    EXPECT_EQ(0, target->nMainFormCaps);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AudioCodec/G711.h"
#include "AudioFixtures.h"

using namespace audiotest;

namespace {

std::vector<short> allSamples() {
    std::vector<short> s(65536);
    for (int i = 0; i < 65536; ++i) s[i] = static_cast<short>(i - 32768);
    return s;
}

}  // namespace

// Every 16-bit sample is compressed by us and by ffmpeg. Our compression
// follows the ITU-T G.191 decision levels; ffmpeg's table rounds to the nearest
// level, so where the two differ the input must lie between the two levels.
// Our bytes, expanded by ffmpeg, must equal our own expansion.
TEST(G711, MatchesFfmpegOverAllSamples) {
    auto pcm = allSamples();
    const std::string in = scratchPath("g711_all.s16");
    WriteFile(in, pcm.data(), pcm.size() * 2);
    for (const char* law : {"alaw", "mulaw"}) {
        const bool alaw = std::string(law) == "alaw";
        SCOPED_TRACE(law);
        const short* table = alaw ? VelKor_g711_alaw_expand_tab : VelKor_g711_ulaw_expand_tab;
        const std::string coded = scratchPath(std::string("g711_all.") + law);
        ASSERT_TRUE(ffmpeg("-f s16le -ar 8000 -ac 1 -i " + in + " -c:a pcm_" + law + " -f " + law + " " + coded));
        const auto ref = ReadFile(coded);
        ASSERT_EQ(ref.size(), 65536u);

        std::vector<unsigned char> ours(65536);
        int outBytes = 0;
        ASSERT_EQ(1, (alaw ? g711a_Encode : g711u_Encode)(pcm.data(), ours.data(), 131072, &outBytes));
        EXPECT_EQ(outBytes, 65536);
        int differing = 0;
        for (int i = 0; i < 65536; ++i) {
            if (ours[i] == ref[i]) continue;
            ++differing;
            const int a = table[ours[i]], b = table[ref[i]], x = pcm[i];
            ASSERT_TRUE(std::min(a, b) <= x && x <= std::max(a, b)) << "sample " << x;
        }
        EXPECT_LT(differing, 65536 / 32);  // decision-level neighbourhoods only

        const std::string ourFile = coded + ".ours";
        WriteFile(ourFile, ours.data(), ours.size());
        const std::string expanded = ourFile + ".s16";
        ASSERT_TRUE(ffmpeg(std::string("-f ") + law + " -ar 8000 -ac 1 -i " + ourFile + " -f s16le " + expanded));
        const auto refPcm = toSamples(ReadFile(expanded));
        std::vector<short> ourPcm(65536);
        int pcmBytes = 0;
        ASSERT_EQ(1, (alaw ? g711a_Decode : g711u_Decode)(ours.data(), ourPcm.data(), 65536, &pcmBytes));
        EXPECT_EQ(pcmBytes, 131072);
        EXPECT_EQ(std::vector<short>(refPcm.begin(), refPcm.end()), ourPcm);
    }
}

TEST(G711, TellingValuesAndArgumentChecks) {
    EXPECT_EQ(VelKor_g711_alaw_expand_tab[0x00], -5504);
    EXPECT_EQ(VelKor_g711_alaw_expand_tab[0x55], -8);
    EXPECT_EQ(VelKor_g711_alaw_expand_tab[0xD5], 8);
    EXPECT_EQ(VelKor_g711_ulaw_expand_tab[0x00], -32124);
    EXPECT_EQ(VelKor_g711_ulaw_expand_tab[0xFF], 0);
    EXPECT_EQ(VelKor_g711_ulaw_expand_tab[0x7F], 0);

    short pcm[2] = {0, -1};
    unsigned char out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    int n = -7;
    EXPECT_EQ(-2, g711a_Encode(pcm, out, 3, &n));  // odd length refused, nothing written
    EXPECT_EQ(out[0], 0xEE);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(1, g711u_Encode(pcm, out, 3, &n));  // odd length: last byte ignored
    EXPECT_EQ(n, 1);
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xEE);
    EXPECT_EQ(-1, g711a_Encode(pcm, nullptr, 0, &n));  // null before the length check
    EXPECT_EQ(-1, g711u_Decode(out, nullptr, 0, &n));
    EXPECT_EQ(-2, g711a_Decode(out, pcm, 0, &n));

    unsigned char three[3] = {0xD5, 0x55, 0x00};
    short dec[3];
    EXPECT_EQ(1, g711a_Decode(three, dec, 3, &n));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(dec[2], -5504);
}

/*
 * Checks the G.726 decoder against ffmpeg for code sizes of 2 to 5 bits, then its argument checks.
 * A small wrapper owns the context and cuts the input into pieces. Because the codec adapts to the
 * samples before, and bits of an unfinished code stay in the context, the pieces have to arrive in
 * order in one context, and every new run needs a fresh one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioFixtures.h"
#include "audio/G726Decoder.h"

using namespace audiotest;

namespace {

struct Decoder {
    G726Context* ctx = nullptr;
    explicit Decoder(int codeSize) {
        EXPECT_EQ(0, g726_dec_init(&ctx));
        // Init creates the context, so the code size can be set only after it, and it has to be
        // there before the first decode. The value is not checked here.
        ctx->codeSize = codeSize;
    }
    ~Decoder() { g726_dec_deInit(&ctx); }
    // Decodes in pieces of `piece` bytes, so codes cross call boundaries.
    std::vector<short> decode(const std::vector<uint8_t>& in, size_t piece) {
        std::vector<short> all;
        // The smallest code has 2 bits, so a byte gives at most 4 samples; one more is for a code
        // finished with bits kept from the last call. Pieces of 3 bytes need 13.
        std::vector<short> buf(8 * piece / 2 + 1);
        for (size_t pos = 0; pos < in.size(); pos += piece) {
            const size_t n = std::min(piece, in.size() - pos);
            G726Output out{buf.data(), 0, 0};
            EXPECT_EQ(0, g726_dec(ctx, const_cast<uint8_t*>(&in[pos]), static_cast<int>(n), &out));
            all.insert(all.end(), buf.begin(), buf.begin() + out.samples);
        }
        return all;
    }
};

}  // namespace

// Streams encoded by ffmpeg at all four rates decode to ffmpeg's own samples,
// also when cut into pieces that split codes across calls; where the
// reconstruction leaves the 16-bit range we saturate and ffmpeg wraps.
TEST(G726, DecodesLikeFfmpegAtEveryRate) {
    const std::string src = scratchPath("g726_src.wav");
    ASSERT_TRUE(ffmpeg(signalInput(8000, 3) + " " + src));
    bool anySaturated = false;  // the 16 kbit/s stream overshoots the 16-bit range
    for (int bits = 2; bits <= 5; ++bits) {
        SCOPED_TRACE(bits);
        const std::string coded = scratchPath("g726_" + std::to_string(bits) + ".g726");
        const std::string ref = coded + ".s16";
        ASSERT_TRUE(ffmpeg("-i " + src + " -c:a g726 -b:a " + std::to_string(bits * 8) + "k -f g726 " + coded));
        // A raw G.726 file has no header, so ffmpeg must be told the code size and rate.
        ASSERT_TRUE(ffmpeg("-f g726 -code_size " + std::to_string(bits) + " -sample_rate 8000 -i " + coded +
                           " -f s16le " + ref));
        const auto in = ReadFile(coded);
        const auto expected = toSamples(ReadFile(ref));
        ASSERT_FALSE(expected.empty());
        // With 5-bit codes, 3 bytes are four codes and 4 bits over, and 7 bytes are eleven codes
        // and 1 bit over.
        for (size_t piece : {in.size(), size_t(3), size_t(7)}) {
            Decoder d(bits);
            const auto got = d.decode(in, piece);
            ASSERT_EQ(got.size(), in.size() * 8 / bits);
            // ffmpeg wraps reconstructed values beyond 16 bits where we saturate.
            for (size_t i = 0; i < expected.size(); ++i) {
                const int ref = expected[i], ours = got[i];
                // Accepts a difference only if undoing the wrap puts ffmpeg's value past the
                // limit: -32700 + 65536 = 32836 is above 32767, so our 32767 is right.
                const bool saturated = (ours == 32767 && ref < 0 && ref + 65536 > 32767) ||
                                       (ours == -32768 && ref > 0 && ref - 65536 < -32768);
                anySaturated |= saturated;
                ASSERT_TRUE(ref == ours || saturated) << "piece " << piece << " sample " << i << ": ffmpeg " << ref
                                                      << ", ours " << ours;
            }
        }
    }
    // Without one saturated sample, the exception above would have gone untested.
    EXPECT_TRUE(anySaturated);
}

TEST(G726, ArgumentsAndSampleCounts) {
    EXPECT_STREQ(g726_dec_GetVersion(), "40601");
    EXPECT_EQ(-2, g726_dec_init(nullptr));
    G726Context* null = nullptr;
    EXPECT_EQ(-2, g726_dec_deInit(&null));

    unsigned char in[100] = {};
    short pcm[801];
    {
        Decoder d(4);
        // The -5 shows that a refused call leaves the sample count alone.
        G726Output out{pcm, 0, -5};
        EXPECT_EQ(-3, g726_dec(d.ctx, in, 0, &out));
        EXPECT_EQ(out.samples, -5);
        EXPECT_EQ(0, g726_dec(d.ctx, in, 100, &out));
        // 800 bits in codes of 4 give 200.
        EXPECT_EQ(out.samples, 200);
        G726Output noPcm{nullptr, 0, 0};
        EXPECT_EQ(-2, g726_dec(d.ctx, in, 1, &noPcm));
    }
    {
        Decoder d(3);
        G726Output out{pcm, 0, 0};
        EXPECT_EQ(0, g726_dec(d.ctx, in, 3, &out));
        EXPECT_EQ(out.samples, 8);
    }
    {
        // The wrapper stores the 6 without complaint; the decode call is what refuses it.
        Decoder d(6);  // outside 2..5 at set-up
        G726Output out{pcm, 0, 0};
        EXPECT_EQ(-2, g726_dec(d.ctx, in, 3, &out));
    }
}


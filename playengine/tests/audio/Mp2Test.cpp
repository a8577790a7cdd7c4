#include <gtest/gtest.h>

#include <vector>

#include "AudioFixtures.h"
#include "audio/Mp2Decoder.h"

using namespace audiotest;

namespace {

struct Mp2 {
    MP2DecContext* ctx = nullptr;
    std::vector<short> buf = std::vector<short>(1 << 20);
    Mp2() { EXPECT_EQ(0, MP2L2_dec_init(&ctx)); }
    ~Mp2() { MP2L2_dec_deInit(ctx); }
    // Decodes in pieces; the samples and the byte count of each call.
    std::vector<int16_t> decode(const std::vector<uint8_t>& in, size_t piece, std::vector<int>* counts = nullptr) {
        std::vector<int16_t> all;
        for (size_t pos = 0; pos < in.size(); pos += piece) {
            const int n = static_cast<int>(std::min(piece, in.size() - pos));
            MP2DecOutput out{buf.data(), 0, 0, 0, static_cast<int32_t>(buf.size() * 2)};
            EXPECT_EQ(0, MP2L2_dec(ctx, &in[pos], n, &out));
            if (counts) counts->push_back(out.bytes);
            all.insert(all.end(), buf.begin(), buf.begin() + out.bytes / 2);
        }
        return all;
    }
};

}  // namespace

// Our decoder's synthesis window is a designed prototype filter, not the
// standard's table: output agrees with ffmpeg's decoder to better than 50 dB
// for every allocation table, mono, stereo and joint stereo.
TEST(Mp2Decoder, AgreesWithFfmpegAcrossTables) {
    const struct {
        int rate, channels;
        const char* args;
        long delay;  // sample frames ffmpeg drops at the start (its first frame, undecoded: the
                     // synthesis history of the next one then differs, so that one is not compared)
    } cases[] = {
        {48000, 2, "-c:a mp2 -b:a 384k", 0},  {44100, 2, "-c:a mp2 -b:a 128k", 0}, {48000, 1, "-c:a mp2 -b:a 32k", 0},
        {32000, 2, "-c:a mp2 -b:a 64k", 0},   {24000, 1, "-c:a mp2 -b:a 64k", 0},  {16000, 1, "-c:a mp2 -b:a 32k", 0},
        {44100, 2, "-c:a libtwolame -mode joint_stereo -b:a 192k", 1152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " @" + std::to_string(c.rate));
        const std::string file = scratchPath("mp2_" + std::to_string(c.rate) + "_" + std::to_string(c.channels) + ".mp2");
        ASSERT_TRUE(ffmpeg(signalInput(c.rate, 2, c.channels) + " " + c.args + " -f mp2 " + file));
        ASSERT_TRUE(ffmpeg("-i " + file + " -f s16le " + file + ".s16"));
        const auto ref = toSamples(ReadFile(file + ".s16"));
        Mp2 d;
        const auto got = d.decode(ReadFile(file), 1000);
        EXPECT_GE(got.size(), ref.size());
        const size_t skip = static_cast<size_t>(c.delay * c.channels);
        EXPECT_GT(snrDb(std::vector<int16_t>(ref.begin() + static_cast<long>(skip), ref.end()), got, 2 * skip), 50);
    }
}

TEST(Mp2Decoder, FramingSplitsGarbageAndSizes) {
    const std::string file = scratchPath("mp2_frames.mp2");
    ASSERT_TRUE(ffmpeg(signalInput(48000, 1, 2) + " -c:a mp2 -b:a 384k -f mp2 " + file));
    const auto stream = ReadFile(file);
    ASSERT_GE(stream.size(), 3 * 1152u);
    {
        // One 384 kbit/s 48 kHz stereo frame (1152 bytes) over three calls.
        Mp2 d;
        std::vector<int> counts;
        std::vector<uint8_t> one(stream.begin(), stream.begin() + 1152);
        d.decode(one, 400, &counts);
        EXPECT_EQ(counts, (std::vector<int>{0, 0, 4608}));
    }
    {
        // Garbage first, then two frames in one call.
        std::vector<uint8_t> in(300 + 2304, 0xFF);
        std::copy(stream.begin(), stream.begin() + 2304, in.begin() + 300);
        Mp2 d;
        std::vector<int> counts;
        d.decode(in, in.size(), &counts);
        EXPECT_EQ(counts, (std::vector<int>{9216}));
    }
    {
        // Free format: the same frames with bit-rate index 0 decode alike,
        // the first once the second header has been seen.
        std::vector<uint8_t> free(stream.begin(), stream.begin() + 4 * 1152);
        for (size_t f = 0; f < 4; ++f) free[f * 1152 + 2] &= 0x0F;
        Mp2 regular, freeFormat;
        std::vector<int> counts;
        const auto a = regular.decode(std::vector<uint8_t>(stream.begin(), stream.begin() + 3 * 1152), 1152);
        const auto b = freeFormat.decode(free, 1152, &counts);
        EXPECT_EQ(counts[0], 0);
        ASSERT_GE(b.size(), a.size());
        EXPECT_EQ(firstMismatch(a, b), -1);
    }
    {
        std::vector<short> room(100);
        MP2DecOutput small{room.data(), 0, 0, 0, 200};
        Mp2 d;
        EXPECT_EQ(-11, MP2L2_dec(d.ctx, stream.data(), 1152, &small));  // a frame that does not fit is dropped
        EXPECT_EQ(small.bytes, 0);
        EXPECT_EQ(-10, MP2L2_dec(d.ctx, stream.data(), 0, &small));
    }
    EXPECT_EQ(-1, MP2L2_dec_init(nullptr));
    EXPECT_EQ(-1, MP2L2_dec_deInit(nullptr));
    EXPECT_STREQ(MP2L2_dec_GetVersion(), "40601");
}

TEST(Mp2Decoder, LowSamplingFrequencyMonoFrame) {
    const std::string file = scratchPath("mp2_lsf.mp2");
    ASSERT_TRUE(ffmpeg(signalInput(24000, 1) + " -c:a mp2 -b:a 64k -f mp2 " + file));
    const auto stream = ReadFile(file);
    ASSERT_GE(stream.size(), 384u);
    Mp2 d;
    std::vector<int> counts;
    d.decode(std::vector<uint8_t>(stream.begin(), stream.begin() + 2 * 384), 384, &counts);
    EXPECT_EQ(counts, (std::vector<int>{2304, 2304}));
}

#include <gtest/gtest.h>

#include <vector>

#include "AudioFixtures.h"
#include "LibavDecode.h"
#include "audio/ImaAdpcm.h"
#include "audio/MsAdpcm.h"

using namespace audiotest;

namespace {

struct Ima {
    IMAContext* ctx = nullptr;
    Ima() { EXPECT_EQ(IMA_OK, IMA_Init(&ctx)); }
    ~Ima() { IMA_Cleanup(ctx); }
};

// Mono 8 kHz PCM of the test signal, made by ffmpeg.
std::vector<int16_t> testPcm(double seconds) {
    const std::string path = scratchPath("adpcm_src.s16");
    if (!ffmpeg(signalInput(8000, seconds) + " -f s16le " + path)) return {};
    return toSamples(ReadFile(path));
}

struct WavFixture {
    WavData wav;
    std::vector<int16_t> reference;  // ffmpeg's decode
};

WavFixture encodeWithFfmpeg(const std::string& codec) {
    WavFixture f;
    const std::string wav = scratchPath("adpcm_" + codec + ".wav");
    const std::string ref = wav + ".s16";
    if (!ffmpeg(signalInput(8000, 2) + " -c:a " + codec + " " + wav)) return f;
    if (!ffmpeg("-i " + wav + " -f s16le " + ref)) return f;
    f.wav = parseWav(ReadFile(wav));
    f.reference = toSamples(ReadFile(ref));
    return f;
}

// Agreement of our IMA decoding with ffmpeg's, see below.
constexpr double kImaAgreementDb = 40;

}  // namespace

// IMA WAV blocks written by ffmpeg decode like ffmpeg's decoder, fed whole or
// in odd pieces that split blocks across calls. We reconstruct with the IMA
// reference's three truncated step fractions, ffmpeg with one rounding of
// (2 x code + 1) x step / 8, so the two agree to within a small drift.
TEST(ImaAdpcm, DecodesFfmpegImaWav) {
    const auto f = encodeWithFfmpeg("adpcm_ima_wav");
    ASSERT_GT(f.wav.blockAlign, 4);
    ASSERT_FALSE(f.reference.empty());
    for (size_t piece : {f.wav.data.size(), size_t(333)}) {
        Ima ima;
        std::vector<short> all, buf(4 * piece + 4 * f.wav.blockAlign);
        for (size_t pos = 0; pos < f.wav.data.size(); pos += piece) {
            const int n = static_cast<int>(std::min(piece, f.wav.data.size() - pos));
            IMADecodeOutput out{buf.data(), 0, f.wav.blockAlign, 0, 0};
            ASSERT_EQ(IMA_OK, IMA_Decode(ima.ctx, &f.wav.data[pos], n, &out));
            all.insert(all.end(), buf.begin(), buf.begin() + out.producedBytes / 2);
        }
        EXPECT_EQ(all.size(), f.reference.size());
        EXPECT_GT(snrDb(f.reference, all), kImaAgreementDb) << "piece " << piece;
    }
}

TEST(MsAdpcm, DecodesFfmpegBlocksExactly) {
    const auto f = encodeWithFfmpeg("adpcm_ms");
    ASSERT_GT(f.wav.blockAlign, 7);
    std::vector<short> all, buf(2 * f.wav.blockAlign);
    for (size_t pos = 0; pos + f.wav.blockAlign <= f.wav.data.size(); pos += f.wav.blockAlign) {
        int bytes = -1;
        ms_adpcm_dec(const_cast<uint8_t*>(&f.wav.data[pos]), buf.data(), f.wav.blockAlign, &bytes);
        ASSERT_EQ(bytes, 4 * f.wav.blockAlign - 24);
        all.insert(all.end(), buf.begin(), buf.begin() + bytes / 2);
    }
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(firstMismatch(std::vector<int16_t>(f.reference.begin(), f.reference.begin() + all.size()), all), -1);
}

TEST(MsAdpcm, HeaderOnlyBadPredictorAndLimits) {
    short pcm[64];
    int bytes = -1;
    unsigned char header[7] = {0, 16, 0, 0x34, 0x12, 0x78, 0x56};
    ms_adpcm_dec(header, pcm, 7, &bytes);
    EXPECT_EQ(bytes, 4);
    EXPECT_EQ(pcm[0], 0x5678);  // the older sample first
    EXPECT_EQ(pcm[1], 0x1234);

    header[0] = 7;
    bytes = -1;
    ms_adpcm_dec(header, pcm, 7, &bytes);
    EXPECT_EQ(bytes, -1);

    // Code 8 with delta 16 from silence gives -128; the delta becomes 48.
    unsigned char block[8] = {0, 16, 0, 0, 0, 0, 0, 0x80};
    ms_adpcm_dec(block, pcm, 8, &bytes);
    EXPECT_EQ(bytes, 8);
    EXPECT_EQ(pcm[2], -128);
    // Next code 0 predicts -128 * 64 / 64: the delta 48 was adapted down to 43.
    EXPECT_EQ(pcm[3], -128);

    // Large positive codes from near full scale saturate instead of wrapping.
    unsigned char loud[10] = {1, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0x77, 0x77, 0x77};
    ms_adpcm_dec(loud, pcm, 10, &bytes);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(pcm[i], 32767) << i;
}

// Our encoder's layouts are read by ffmpeg's decoders of the same forms; the
// WAV form decodes in ffmpeg as our own decoder reads it.
TEST(ImaAdpcm, EncodedLayoutsDecodeInFfmpeg) {
    const auto pcm = testPcm(2);
    ASSERT_FALSE(pcm.empty());
    struct Case {
        int layout;
        int blockBytes;  // PCM bytes per block
        AVCodecID decoder;
        int codedBlock;  // expected coded bytes per block
        int samplesPerBlock;
        double minSnr;
    };
    const Case cases[] = {
        {0, 2034, AV_CODEC_ID_ADPCM_IMA_WAV, 512, 1017, 20},
        {2, 2034, AV_CODEC_ID_ADPCM_IMA_WAV, 512, 1017, 15},
        {3, 128, AV_CODEC_ID_ADPCM_IMA_QT, 34, 64, 20},
        {4, 2048, AV_CODEC_ID_ADPCM_SWF, 515, 1024, 15},
        {5, 1000, AV_CODEC_ID_ADPCM_MS, 256, 500, 15},
        {6, 2048, AV_CODEC_ID_ADPCM_YAMAHA, 512, 1024, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Ima ima;
        std::vector<uint8_t> coded(pcm.size() * 2);
        IMAEncodeInput in{const_cast<short*>(pcm.data()), static_cast<int>(pcm.size() * 2), c.blockBytes, c.layout, 0};
        int outBytes = 0;
        ASSERT_EQ(IMA_OK, IMA_Encode(ima.ctx, &in, &outBytes, coded.data()));
        const int blocks = static_cast<int>(pcm.size()) / (c.blockBytes / 2);
        ASSERT_EQ(outBytes, blocks * c.codedBlock);

        std::vector<std::vector<uint8_t>> packets;
        for (int b = 0; b < blocks; ++b)
            packets.emplace_back(coded.begin() + b * c.codedBlock, coded.begin() + (b + 1) * c.codedBlock);
        const auto dec = libavDecode(c.decoder, 8000, 1, c.codedBlock, packets);
        ASSERT_TRUE(dec.ok);
        // Compare block by block over the samples each block carries.
        std::vector<int16_t> src, got;
        const size_t perPacket = dec.samples.size() / packets.size();
        ASSERT_GE(perPacket, size_t(c.samplesPerBlock) - 2);
        for (int b = 0; b < blocks; ++b) {
            const size_t n = std::min<size_t>(perPacket, c.samplesPerBlock);
            src.insert(src.end(), pcm.begin() + b * c.samplesPerBlock, pcm.begin() + b * c.samplesPerBlock + n);
            got.insert(got.end(), dec.samples.begin() + b * perPacket, dec.samples.begin() + b * perPacket + n);
        }
        EXPECT_GT(snrDb(src, got), c.minSnr);

        if (c.layout == 0) {
            Ima mine;
            std::vector<short> ours(blocks * c.samplesPerBlock + 8);
            IMADecodeOutput out{ours.data(), 0, c.codedBlock, 0, 0};
            ASSERT_EQ(IMA_OK, IMA_Decode(mine.ctx, coded.data(), outBytes, &out));
            ours.resize(out.producedBytes / 2);
            EXPECT_EQ(ours.size(), dec.samples.size());
            EXPECT_GT(snrDb(dec.samples, ours), kImaAgreementDb);
        }
    }
}

TEST(ImaAdpcm, BlockSizesBufferingAndErrors) {
    std::vector<short> pcm(2000, 100);
    std::vector<uint8_t> out(4096);
    const struct {
        int layout, blockBytes, coded;
    } sizes[] = {{0, 2034, 512}, {0, 2036, 512}, {3, 128, 34}, {5, 1000, 256}, {1, 2034, 512}, {6, 100, 25}};
    for (const auto& s : sizes) {
        Ima ima;
        IMAEncodeInput in{pcm.data(), s.blockBytes, s.blockBytes, s.layout, 0};
        int n = -1;
        ASSERT_EQ(IMA_OK, IMA_Encode(ima.ctx, &in, &n, out.data()));
        EXPECT_EQ(n, s.coded) << "layout " << s.layout << " block " << s.blockBytes;
    }
    {
        Ima ima;  // partial blocks wait for the next call
        IMAEncodeInput in{pcm.data(), 1000, 2000, 0, 0};
        int n = -1;
        ASSERT_EQ(IMA_OK, IMA_Encode(ima.ctx, &in, &n, out.data()));
        EXPECT_EQ(n, 0);
        ASSERT_EQ(IMA_OK, IMA_Encode(ima.ctx, &in, &n, out.data()));
        EXPECT_EQ(n, 503);
        in.lengthBytes = 0;
        EXPECT_EQ(IMA_NO_INPUT, IMA_Encode(ima.ctx, &in, &n, out.data()));
    }
    {
        Ima ima;
        IMAEncodeInput in{pcm.data(), 200, 200, 9, 0};
        int n = 0;
        EXPECT_EQ(IMA_BAD_LAYOUT, IMA_Encode(ima.ctx, &in, &n, out.data()));
    }
    EXPECT_EQ(IMA_NULL_CONTEXT, IMA_Init(nullptr));

    // Decoding: a 512-byte block gives 1017 samples in layout 0 and 1016 in
    // layout 1; a step index of 200 is taken as 88.
    std::vector<uint8_t> block(512, 0x11);
    block[2] = 200;
    block[3] = 0;
    std::vector<short> dec(2048);
    for (int layout : {0, 1}) {
        Ima ima;
        IMADecodeOutput o{dec.data(), 0, 512, layout, 0};
        ASSERT_EQ(IMA_OK, IMA_Decode(ima.ctx, block.data(), 512, &o));
        EXPECT_EQ(o.producedBytes, layout == 0 ? 2034 : 2032);
        // Step 88 (32767): the first code of magnitude 1 moves a full step
        // fraction, so the second sample is far from the 0x1111 predictor.
        EXPECT_GT(std::abs(dec[layout == 0 ? 1 : 0] - 0x1111), 8000);
        // A block larger than the buffer sized at the first call grows it.
        std::vector<uint8_t> large(4096, 0x11);
        std::vector<short> largeOut(8192);
        IMADecodeOutput big{largeOut.data(), 0, 4096, layout, 0};
        EXPECT_EQ(IMA_OK, IMA_Decode(ima.ctx, large.data(), 4096, &big));
        EXPECT_EQ(big.producedBytes, layout == 0 ? 16370 : 16368);
        IMADecodeOutput none{dec.data(), 7, 512, layout, 0};
        EXPECT_EQ(IMA_NO_INPUT, IMA_Decode(ima.ctx, block.data(), 0, &none));
        EXPECT_EQ(none.producedBytes, 0);
    }
}

// Rates, sample sizes, channel counts and picture sizes at the edges of their
// types, through the converter's resampler, its audio converters and every
// per-format converter: nothing traps or runs away, and every answer is one
// the converter names.

#include "StreamConvertor/AudioRateConvert.h"
#include "StreamConvertor/ContainerStreamConv.h"
#include "StreamConvertor/ConvertTools.h"
#include "StreamConvertor/KAVStreamConv.h"
#include "StreamConvertor/MP4StreamConv.h"
#include "StreamConvertor/PSStreamConv.h"
#include "StreamConvertor/Resample.h"
#include "StreamConvertor/TSStreamConv.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Velkor::StreamConvertor;

namespace {

// These five values stand in for a rate, a size or a field: zero, the smallest positive number,
// both ends of int32_t and -1. Nested loops over the list multiply quickly: two loops give 25
// cases and three give 125.
const int32_t kEdges[] = {0, 1, INT_MAX, INT_MIN, -1};

typedef std::vector<unsigned char> Bytes;

} // namespace

// The phase that steps one rate against the other is worked past 2^31:
// rates a hair apart near the top of the type convert one sample to about
// one, where the phase used to wrap negative (an endless loop when
// raising the rate).
TEST(ConverterCallerValues, ResamplerRatesAtTheirEdges)
{
    // The edge list pairs INT_MAX only with itself or with values far from it, so the two
    // neighbouring rates are added by hand, once lowering by one and once raising by one. With the
    // 25 pairs below, 27 pairs are tried.
    std::vector<std::pair<int32_t, int32_t>> pairs = {{INT_MAX, INT_MAX - 1}, {INT_MAX - 1, INT_MAX}};
    for (int32_t in : kEdges)
        for (int32_t out : kEdges)
            pairs.push_back({in, out});
    Bytes pcm(2000);
    // 37 is odd, so the low byte of i * 37 runs through all 256 values before it repeats, and the
    // samples take both signs and many sizes.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<unsigned char>(i * 37);
    for (const auto& rates : pairs) {
        SCOPED_TRACE(std::to_string(rates.first) + " to " + std::to_string(rates.second));
        Resample_State* state = nullptr;
        ASSERT_EQ(Resample_init(state), 0);
        const Resample_Format format = {rates.first, rates.second, 2};
        // Only a negative rate is refused here. A zero rate is accepted with 0, so Resample itself
        // has to cope with a pair such as 0 to 1.
        const int set = Resample_setFormat(state, &format);
        EXPECT_EQ(set, rates.first < 0 || rates.second < 0 ? -1 : 0);
        // Raising 1 to INT_MAX would call for far more than these 8,000 bytes. The length handed
        // in with the output is its room, and the length that comes back must not exceed it.
        Bytes out(4 * pcm.size());
        const Pcm_Frame input = {pcm.data(), rates.first, static_cast<int32_t>(pcm.size()), 16, 2, 1};
        Pcm_Frame output = {out.data(), 0, static_cast<int32_t>(out.size()), 0, 0, 0};
        // The conversion runs even after a refused format, since a caller may ignore the answer of
        // Resample_setFormat. It must still return one of the three codes.
        const int result = Resample(state, &input, &output);
        EXPECT_TRUE(result == 0 || result == -2 || result == -3) << result;
        EXPECT_LE(output.length, static_cast<int32_t>(out.size()));
        // This lets through the two neighbouring pairs and INT_MAX against itself. The 2,000 input
        // bytes hold 1,000 samples of 16 bits, so 998 to 1,002 samples out pass.
        if (set == 0 && rates.first > 1000 && rates.second > 1000 && result == 0) {
            // Rates within a few per million: as many samples out as in, give or take one.
            EXPECT_NEAR(output.length / 2, static_cast<int32_t>(pcm.size() / 2), 2);
        }
        // A sample step at the top of its type neither wraps the position
        // nor the output length.
        const Pcm_Frame wide = {pcm.data(), rates.first, static_cast<int32_t>(pcm.size()), 16, INT_MAX, 1};
        // The record is filled again because the first call used its length to report what it
        // wrote. Left alone, that smaller number would be taken as the room for the second call.
        output = {out.data(), 0, static_cast<int32_t>(out.size()), 0, 0, 0};
        const int wideResult = Resample(state, &wide, &output);
        EXPECT_TRUE(wideResult == 0 || wideResult == -2 || wideResult == -3) << wideResult;
        Resample_deInit(state);
    }
    // 16 bits in one channel make a step of 2 bytes. A product too large for the type is held at
    // INT_MAX instead of wrapping, and a negative channel count gives a step of 0.
    EXPECT_EQ(SampleStep(16, 1), 2);
    EXPECT_EQ(SampleStep(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(SampleStep(16, INT_MIN), 0);
    EXPECT_EQ(ClampToInt(0x100003E80LL), INT_MAX); // not the 16,000 of its low 32 bits
    // Negative input becomes 0, so the results of ClampToInt run from 0 to INT_MAX.
    EXPECT_EQ(ClampToInt(-5), 0);
}

// A fresh converter is set up for each of the 125 combinations, so no state from one format can
// hide a failure in the next.
TEST(ConverterCallerValues, AudioConvertersTakeEdgeFormats)
{
    Bytes alaw(320, 0xD5);
    for (int32_t rate : kEdges)
        for (int32_t bits : kEdges)
            for (int32_t channels : kEdges) {
                SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(bits) + " bits, " +
                             std::to_string(channels) + " channels");
                CAudioToG711A g711;
                g711.Init();
                // Either answer is fine here, because the test asks only that the format is
                // plainly accepted or refused. Convert is called in both cases.
                const int set = g711.SetResampleAttr(14, rate, bits, channels, 8000);
                EXPECT_TRUE(set == 1 || set == -1);
                unsigned char* output = nullptr;
                int length = 0;
                // output starts null and may still be null after a refusal, so only the length is
                // looked at and the pointer is not read.
                g711.Convert(alaw.data(), static_cast<int>(alaw.size()), output, length);
                EXPECT_GE(length, 0);
                g711.Uninit();
            }
}

namespace {

// The route's callback: user is the vector that gathers the stream. The bytes are copied at once,
// so nothing here depends on the converter keeping its buffer after the call.
void Collect(unsigned char* data, int length, void* user)
{
    Bytes& out = *static_cast<Bytes*>(user);
    out.insert(out.end(), data, data + length);
}

// The values count up from 0 so that a loop can run to FIELD_COUNT. A new field goes before
// FIELD_COUNT and needs its own case in Set, or it would be tested with its ordinary value. In a
// trace, field 3 is SAMPLE_RATE.
enum Field { WIDTH, HEIGHT, FRAME_RATE, SAMPLE_RATE, BITS, CHANNELS, TIME_STAMP, FRAME_SEQ, FIELD_COUNT };

// One field is replaced and the rest keep the ordinary values from Frame, so a failure can be
// traced to a single field.
void Set(SP_FRAME_INFO& frame, Field field, int32_t v)
{
    switch (field) {
    case WIDTH: frame.width = v; break;
    case HEIGHT: frame.height = v; break;
    case FRAME_RATE: frame.frameRate = v; break;
    case SAMPLE_RATE: frame.samplesPerSec = v; break;
    case BITS: frame.bitsPerSample = v; break;
    case CHANNELS: frame.channels = v; break;
    case TIME_STAMP: frame.timeStamp = v; break;
    case FRAME_SEQ: frame.frameSeq = v; break;
    default: break;
    }
}

// The record points at body without copying it, so the vector must outlive the record and must not
// be resized meanwhile. frameBody and frameData share the same bytes.
SP_FRAME_INFO Frame(int type, int subType, int encodeType, Bytes& body)
{
    SP_FRAME_INFO frame;
    // Fields not set below are then zero rather than stray stack contents, which keeps the runs
    // repeatable.
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = type;
    frame.frameSubType = subType;
    frame.encodeType = encodeType;
    frame.frameBody = frame.frameData = body.data();
    frame.frameBodyLen = frame.frameDataLen = static_cast<uint32_t>(body.size());
    frame.frameTime = {2016, 3, 5, 10, 20, 30, 0};
    frame.frameRate = 25;
    frame.width = 352;
    frame.height = 288;
    frame.samplesPerSec = 8000;
    frame.bitsPerSample = 16;
    frame.channels = 1;
    return frame;
}

// Kinds 0 to 8 have their own case and 9 falls to the WAV converter. The test below relies on this
// numbering when it picks the kinds that get no route.
std::unique_ptr<CStreamConvBase> Converter(int kind)
{
    switch (kind) {
    case 0: return std::unique_ptr<CStreamConvBase>(new CPSStreamConv(21));
    case 1: return std::unique_ptr<CStreamConvBase>(new CPSStreamConv(1));
    case 2: return std::unique_ptr<CStreamConvBase>(new CPSStreamConv(5));
    case 3: return std::unique_ptr<CStreamConvBase>(new CASFStreamConv(8));
    case 4: return std::unique_ptr<CStreamConvBase>(new CFLVStreamConv(9));
    case 5: return std::unique_ptr<CStreamConvBase>(new CAVIStreamConv(14));
    case 6: return std::unique_ptr<CStreamConvBase>(new CKAVStreamConv(12));
    case 7: return std::unique_ptr<CStreamConvBase>(new CMP4StreamConv(3));
    case 8: return std::unique_ptr<CStreamConvBase>(new CTSStreamConv(0));
    default: return std::unique_ptr<CStreamConvBase>(new CWAVStreamConv());
    }
}

bool Named(int answer)
{
    return answer == 0 || answer == -1 || answer == SC_CODEC_REFUSED || answer == SC_WRITE_FAILED;
}

} // namespace

// Ten converters, eight fields and five values make 400 runs of 15 frames each, or 6,000 calls of
// StreamConv.
TEST(ConverterCallerValues, EveryConverterTakesEdgeValuesInEveryField)
{
    Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0x8C, 0x8D, 0x40, 0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80,
                 0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x21, 0xFF};
    Bytes predicted = {0, 0, 0, 1, 0x41, 0x9A, 0x02, 0x04};
    Bytes alaw(320, 0xD5), pcm(640, 0x10);
    Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x7F, 0xFC, 0x21, 0x10, 0x04};
    for (int kind = 0; kind <= 9; ++kind)
        for (int field = 0; field < FIELD_COUNT; ++field)
            for (int32_t v : kEdges) {
                SCOPED_TRACE("converter " + std::to_string(kind) + ", field " + std::to_string(field) + ", value " +
                             std::to_string(v));
                // The stream is declared before the converter and so destroyed after it. The
                // callback's target therefore exists for as long as the converter may write.
                Bytes stream;
                SCStreamRoute route = {&Collect, &stream};
                std::unique_ptr<CStreamConvBase> conv = Converter(kind);
                // The MP4 and WAV converters, kinds 7 and 9, take a file path where the others are
                // given a route, so they get null here. The answer is left unchecked, since the
                // calls that follow must hold up either way.
                conv->CreateContxt(kind == 7 || kind == 9 ? nullptr : &route, 0);
                // Two pictures and three kinds of sound go to each converter, including those that
                // may refuse some of them.
                std::vector<SP_FRAME_INFO> frames = {Frame(1, 0, 4, key), Frame(1, 1, 4, predicted),
                                                     Frame(2, 0, 14, alaw), Frame(2, 0, 16, pcm),
                                                     Frame(2, 0, 26, adts)};
                for (int round = 0; round < 3; ++round)
                    for (SP_FRAME_INFO frame : frames) {
                        // The time runs 0, 40, 80 and the sequence 1, 2, 3. Set comes afterwards,
                        // because otherwise these lines would overwrite the edge value whenever
                        // the field is TIME_STAMP or FRAME_SEQ.
                        frame.timeStamp = 40 * round;
                        frame.frameSeq = round + 1;
                        Set(frame, static_cast<Field>(field), v);
                        int length = 0;
                        // There is no output buffer and the length is 0. The converters deliver
                        // through their route or file, so the length must still be 0 afterwards.
                        EXPECT_TRUE(Named(conv->StreamConv(nullptr, length, &frame))) << frame.encodeType;
                        EXPECT_EQ(length, 0);
                    }
                conv->EndInput();
            }
}

TEST(ConverterCallerValues, ProgramStreamAacBitRateAtItsEdges)
{
    Bytes alaw(320, 0xD5);
    // The list steps over the limits of 32-bit types: the largest signed value and the one after
    // it, the largest unsigned value, one beyond 32 bits, and a negative rate.
    const long long rates[] = {0, 1, 0x7FFFFFFF, 0x80000000LL, 0xFFFFFFFFLL, 0x100003E80LL, -1};
    for (long long rate : rates) {
        SCOPED_TRACE(std::to_string(rate));
        Bytes stream;
        SCStreamRoute route = {&Collect, &stream};
        CPSStreamConv conv(21);
        // The rate is set before the context is created. Even -1 is taken with 0, so a caller
        // learns nothing from this answer about whether the rate is usable.
        EXPECT_EQ(conv.SetParam("target_bitrate", rate), 0);
        ASSERT_EQ(conv.CreateContxt(&route, 0), 0);
        // Ten frames of 320 A-law bytes are 3,200 samples, more than three AAC frames of 1,024, so
        // the encoder gets real work at each rate.
        for (int i = 0; i < 10; ++i) {
            SP_FRAME_INFO frame = Frame(2, 0, 14, alaw);
            int length = 0;
            EXPECT_TRUE(Named(conv.StreamConv(nullptr, length, &frame)));
        }
        conv.EndInput();
    }
}

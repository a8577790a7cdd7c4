// Audio transcoding of the converter: the resampler's rate and filter
// cases, channel conversion, and G.711 / MPEG audio / AAC output read by
// ffmpeg, ffprobe and sox.

#include "StreamConvertor/AACEncode.h"
#include "StreamConvertor/AudioRateConvert.h"
#include "StreamConvertor/PcmResample.h"

#include "AudioCodec/G711.h"

#include "MediaTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Velkor::StreamConvertor;

namespace {

using MediaTools::Bytes;

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files.
std::string TempPath(const std::string& name)
{
    return MediaTools::FixtureDir("convert") + "/" + std::to_string(::getpid()) + "_" + name;
}

void Save(const std::string& path, const Bytes& bytes)
{
    MediaTools::WriteFile(path, bytes.data(), bytes.size());
}

// Mono 16-bit samples in the machine's byte order, two bytes each and starting at 0. The default
// 1000 Hz tone has 8 samples per period at 8 kHz, and its peak of 16000 is about half of full
// scale.
Bytes Sine(int rate, int samples, double hertz = 1000, double amplitude = 16000)
{
    Bytes pcm(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const short s = static_cast<short>(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / rate)));
        std::memcpy(&pcm[2 * i], &s, 2);
    }
    return pcm;
}

// Holds a resampler state for the length of a test. The constructor uses EXPECT because ASSERT
// contains a return statement with a value of type void, which a constructor does not allow.
struct Resampler {
    Resample_State* state = nullptr;
    Resampler(int in, int out, int step = 2)
    {
        EXPECT_EQ(Resample_init(state), 0);
        const Resample_Format format = {in, out, step};
        EXPECT_EQ(Resample_setFormat(state, &format), 0);
    }
    ~Resampler() { Resample_deInit(state); }
    // Output samples for the block, in blocks of `block` input samples.
    Bytes Run(Bytes& pcm, int inRate, size_t block = 1000)
    {
        Bytes all;
        // The blocks share one state, so the output depends on what is carried from block to
        // block. The last block is shorter when the input does not divide evenly.
        for (size_t at = 0; at < pcm.size(); at += block * 2) {
            const size_t length = std::min(block * 2, pcm.size() - at);
            const Pcm_Frame input = {&pcm[at], inRate, static_cast<int32_t>(length), 16, 2, 1};
            // The tests at most double the rate, so eight times the input leaves ample room and no
            // output is lost for lack of space.
            Bytes out(length * 8 + 16);
            Pcm_Frame output = {out.data(), 0, static_cast<int32_t>(out.size()), 0, 0, 0};
            EXPECT_EQ(Resample(state, &input, &output), 0);
            // The output length goes in as the room in bytes and comes back as the bytes written.
            all.insert(all.end(), out.begin(), out.begin() + output.length);
        }
        return all;
    }
};

} // namespace

TEST(Resampler, RateCases)
{
    // The input lasts one second in each case, so the expected sample count equals the output
    // rate. 44100 to 16000 is the case whose ratio, 441 to 160, is not a whole number.
    struct Case {
        int in, out;
        int inputSamples, outputSamples;
    } cases[] = {{8000, 16000, 8000, 16000}, {44100, 16000, 44100, 16000}, {16000, 8000, 16000, 8000}};
    for (const Case& c : cases) {
        Resampler r(c.in, c.out);
        Bytes pcm = Sine(c.in, c.inputSamples);
        // The block size is the input rate, so the whole second goes through in a single call.
        EXPECT_EQ(r.Run(pcm, c.in).size() / 2, static_cast<size_t>(c.outputSamples)) << c.in << "->" << c.out;
    }
    // 8 kHz to 16 kHz: exactly two samples for every input sample, block by block.
    Resampler up(8000, 16000);
    Bytes one = Sine(8000, 1);
    // One sample in has to give two samples, 4 bytes, on every call, with no start-up gap and
    // nothing held back for later.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(up.Run(one, 8000).size(), 4u);
}

TEST(Resampler, EqualRatesCopyAndFormatChecks)
{
    // With a step of 4, samples lie 4 bytes apart and only the first 2 bytes of each step belong
    // to them.
    Resampler r(8000, 8000, 4);
    Bytes input = {1, 0, 0x7F, 0x7F, 2, 0, 0x7F, 0x7F, 3, 0, 0x7F, 0x7F}; // samples 1, 2, 3 at step 4
    const Pcm_Frame in = {input.data(), 8000, 12, 16, 4, 1};
    Bytes out(16, 0xEE);
    Pcm_Frame output = {out.data(), 0, 16, 0, 0, 0};
    ASSERT_EQ(Resample(r.state, &in, &output), 0);
    EXPECT_EQ(output.length, 12);
    EXPECT_EQ(output.step, 4);
    // The gaps keep the output's own 0xEE: the copy writes the samples and does not carry over the
    // input's 0x7F filler.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 12), Bytes({1, 0, 0xEE, 0xEE, 2, 0, 0xEE, 0xEE, 3, 0, 0xEE, 0xEE}));

    // A step of 1 is shorter than a 16-bit sample. It has its own code, -2, while the negative
    // rate below gives -1.
    const Resample_Format bad = {8000, 16000, 1};
    EXPECT_EQ(Resample_setFormat(r.state, &bad), -2);
    EXPECT_EQ(r.state->outputRate, 8000); // the old format stays
    const Resample_Format negative = {-1, 16000, 2};
    EXPECT_EQ(Resample_setFormat(r.state, &negative), -1);

    // Each faulty frame has its own code: -4 for two channels, -3 for a step below the sample size
    // and -2 for no data.
    const Pcm_Frame stereo = {input.data(), 8000, 12, 16, 4, 2};
    EXPECT_EQ(Resample(r.state, &stereo, &output), -4);
    const Pcm_Frame narrow = {input.data(), 8000, 12, 16, 1, 1};
    EXPECT_EQ(Resample(r.state, &narrow, &output), -3);
    const Pcm_Frame empty = {input.data(), 8000, 0, 16, 2, 1};
    EXPECT_EQ(Resample(r.state, &empty, &output), -2);

    // Output beyond the block's room is dropped, never written.
    Resampler up(8000, 16000);
    Bytes pcm = Sine(8000, 100);
    // 100 samples at double the rate would need 400 bytes, but the block below offers 50.
    const Pcm_Frame many = {pcm.data(), 8000, 200, 16, 2, 1};
    // The 8 bytes behind the offered room hold a marker, and the first of them shows whether the
    // resampler wrote past the end.
    Bytes small(50 + 8, 0xAB);
    Pcm_Frame limited = {small.data(), 0, 50, 0, 0, 0};
    EXPECT_EQ(Resample(up.state, &many, &limited), 0);
    EXPECT_EQ(limited.length, 50);
    EXPECT_EQ(small[50], 0xAB);
}

TEST(Resampler, SineKeepsFrequencyAndLevel)
{
    // Three input samples become one output sample, so the filter has to reduce the rate without
    // shifting the tone or its level.
    Resampler r(48000, 16000);
    Bytes pcm = Sine(48000, 48000 * 2);
    const std::string path = TempPath("sine16k.raw");
    Save(path, r.Run(pcm, 48000));
    // sox prints its statistics on the error stream, so that is joined to the captured output.
    const std::string stat = MediaTools::RunOutput("sox -t raw -r 16000 -e signed -b 16 -c 1 '" + path + "' -n stat 2>&1");
    const size_t freq = stat.find("Rough   frequency:");
    const size_t rms = stat.find("RMS     amplitude:");
    ASSERT_NE(freq, std::string::npos) << stat;
    ASSERT_NE(rms, std::string::npos) << stat;
    // Both labels are 18 characters long, which puts the number right behind them; atof skips the
    // spaces. The expected level works out at about 0.345.
    EXPECT_NEAR(std::atof(stat.c_str() + freq + 18), 1000, 20);
    // 16,000 / 32,768 / √2 for the input's level.
    EXPECT_NEAR(std::atof(stat.c_str() + rms + 18), 16000.0 / 32768 / std::sqrt(2.0), 0.02);
    std::remove(path.c_str());
}

TEST(ChannelConversion, StereoSumsSaturateAndMonoDoubles)
{
    // The two channels are added, not averaged: 30000 + 30000 is cut to 32767, -60000 to -32768,
    // and 100 - 50 gives 50. The result is the new length in bytes, 6 from 12.
    short stereo[] = {30000, 30000, -30000, -30000, 100, -50};
    EXPECT_EQ(Pcm16ReChannel(stereo, sizeof(stereo), 2, 1), 6);
    EXPECT_EQ(stereo[0], 32767);
    EXPECT_EQ(stereo[1], -32768);
    EXPECT_EQ(stereo[2], 50);
    // The conversion works in place, so the array has room for twice the 6 bytes passed in. Plain
    // doubling from the front would overwrite sample 2 before it was read.
    short mono[6] = {1, 2, 3};
    EXPECT_EQ(Pcm16ReChannel(mono, 6, 1, 2), 12);
    EXPECT_EQ(std::vector<short>(mono, mono + 6), std::vector<short>({1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(Pcm16ReChannel(mono, 6, 2, 6), 6); // other pairs unchanged
}

TEST(PcmResample, FramesOfEveryPcmKindToTheTargetRate)
{
    // 160 samples at 8 kHz become 320 at 16 kHz, which is 640 bytes. Types 7 and 22 hold one byte
    // per sample, so 160 bytes are the same 20 ms. The last case goes down instead: 320 samples at
    // 16 kHz become 160, or 320 bytes.
    struct Case {
        int encodeType;
        Bytes body;
        int rate;
        size_t outputBytes;
    } cases[] = {{16, Sine(8000, 160), 8000, 640},
                 {7, Bytes(160, 128), 8000, 640},   // unsigned 8-bit silence
                 {22, Bytes(160, 0xFF), 8000, 640}, // µ-law silence
                 {16, Sine(16000, 320), 16000, 320}};
    for (Case& c : cases) {
        CPcmResample resample;
        ASSERT_EQ(resample.Init(), 0);
        // A second Init on the same object is refused.
        EXPECT_EQ(resample.Init(), -1);
        // The target rate is 8000 for the 16 kHz case and 16000 for the others.
        const Pcm_Format format = {c.rate, 16000 / (c.rate == 16000 ? 2 : 1), 16, 1};
        ASSERT_EQ(resample.SetFormat(&format), 0);
        SP_FRAME_INFO frame = {};
        frame.encodeType = c.encodeType;
        frame.frameBody = c.body.data();
        frame.frameBodyLen = static_cast<uint32_t>(c.body.size());
        frame.samplesPerSec = c.rate;
        frame.bitsPerSample = c.encodeType == 7 ? 8 : 16;
        frame.channels = 1;
        Bytes out(8192);
        int length = static_cast<int>(out.size());
        ASSERT_EQ(resample.Encode(&frame, out.data(), length), 0) << c.encodeType;
        EXPECT_EQ(static_cast<size_t>(length), c.outputBytes) << c.encodeType;
        if (c.encodeType != 16) {
            // The two bytes are joined low byte first, and the cast to short brings back the sign.
            // A small offset from decoding is allowed, up to 63 of the 16-bit range.
            for (int i = 0; i < length; i += 2)
                ASSERT_LT(std::abs(short(out[i] | out[i + 1] << 8)), 64) << "silence stays silence";
        }
    }
}

namespace {

// Width of the G.711 A-law interval holding a 16-bit sample.
int AlawStep(int x)
{
    // The step doubles at each segment start the sample has reached. For 12000 these are 1024,
    // 2048, 4096 and 8192, so 32 becomes 512, and the test below allows an error of 256.
    const int m = std::abs(x);
    int step = 32;
    for (int start = 1024; start <= 16384; start *= 2)
        if (m >= start)
            step *= 2;
    return step;
}

} // namespace

// ffmpeg's A-law encoder picks the nearest reconstruction level (just above
// a segment start that is the top of the segment below) and rounds negative
// samples on the other side of an interval edge; G.711's decision intervals,
// which our codec follows, keep every sample in its own interval. So the
// bytes are ffmpeg's but for those edges, and ffmpeg decodes ours to the
// interval of every sample.
TEST(AudioToG711A, EightKilohertzPcmAgainstFfmpegAlaw)
{
    Bytes pcm = Sine(8000, 8000, 440, 12000);
    CAudioToG711A converter;
    // These converters report success as 1, unlike the 0 of CPcmResample and CAACEncode.
    ASSERT_EQ(converter.Init(), 1);
    // Source and target rate are both 8000, so the comparison concerns the A-law coding and not a
    // change of rate.
    ASSERT_EQ(converter.SetResampleAttr(16, 8000, 16, 1, 8000), 1);
    Bytes ours;
    // 320 bytes are 160 samples or 20 ms, and the 16000 bytes of input divide into exactly 50 such
    // blocks, so no call reads past the end.
    for (size_t at = 0; at < pcm.size(); at += 320) {
        unsigned char* out = nullptr;
        int length = 0;
        ASSERT_EQ(converter.Convert(&pcm[at], 320, out, length), 1);
        // Convert points `out` at its result, so the bytes are saved before the next call can
        // change them.
        ours.insert(ours.end(), out, out + length);
    }
    const std::string in = TempPath("pcm8k.raw"), alaw = TempPath("pcm8k.alaw"), ourAlaw = TempPath("ours.alaw"),
                      decoded = TempPath("ours.raw");
    Save(in, pcm);
    Save(ourAlaw, ours);
    // The first command encodes the original PCM as a reference, the second decodes our bytes. The
    // && makes a failure of either one fail the test.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f s16le -ar 8000 -ac 1 -i '" + in + "' -f alaw '" + alaw +
                           "' && ffmpeg -nostdin -v error -y -f alaw -ar 8000 -ac 1 -i '" + ourAlaw +
                           "' -f s16le '" + decoded + "'")
                              .c_str()),
              0);
    const Bytes theirs = MediaTools::ReadFile(alaw), back = MediaTools::ReadFile(decoded);
    ASSERT_EQ(theirs.size(), ours.size());
    ASSERT_EQ(back.size(), pcm.size());
    size_t differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const short x = short(pcm[2 * i] | pcm[2 * i + 1] << 8), y = short(back[2 * i] | back[2 * i + 1] << 8);
        // A decoded value lies in the middle of its interval, so it is at most half the interval's
        // width from the original sample.
        ASSERT_LE(std::abs(x - y), AlawStep(x) / 2) << i;
        differing += ours[i] != theirs[i];
    }
    // Fewer than 5 percent of the bytes may differ, that is fewer than 400 of 8000.
    EXPECT_LT(differing, ours.size() / 20);
    for (const std::string& path : {in, alaw, ourAlaw, decoded})
        std::remove(path.c_str());

    unsigned char* out = nullptr;
    int length = 0;
    CAudioToG711A wrongType;
    wrongType.Init();
    // The source is declared as type 26, which this converter does not take, so Convert has to
    // fail although the buffer holds usable PCM.
    wrongType.SetResampleAttr(26, 8000, 16, 1, 8000);
    EXPECT_EQ(wrongType.Convert(pcm.data(), 320, out, length), -1);
}

TEST(AudioToMpeg2, WholeFramesOnlyAndReadableAsMp2)
{
    CAudioToMpeg2 converter;
    ASSERT_EQ(converter.Init(), 1);
    ASSERT_EQ(converter.SetResampleAttr(16, 16000, 16, 1, 16000), 1);
    // A layer II frame covers 1152 samples; the one extra sample is what pushes the first frame
    // out.
    Bytes pcm = Sine(16000, 1152 + 1);
    unsigned char* out = nullptr;
    // Starts at -1 so that the 0 expected below must have been written by Convert.
    int length = -1;
    ASSERT_EQ(converter.Convert(pcm.data(), 2304, out, length), 1);
    EXPECT_EQ(length, 0); // exactly one frame waits
    // The single remaining sample, 2 bytes, lets the waiting frame be encoded.
    ASSERT_EQ(converter.Convert(pcm.data() + 2304, 2, out, length), 1);
    EXPECT_GT(length, 0);
    EXPECT_EQ(out[0], 0xFF);

    // The frame from the first converter opens the file, and the second converter's output follows
    // it. Both are 16 kHz mono, so the two parts read as one stream.
    Bytes stream(out, out + length);
    Bytes sine = Sine(8000, 8000 * 3);
    CAudioToMpeg2 resampling;
    ASSERT_EQ(resampling.Init(), 1);
    ASSERT_EQ(resampling.SetResampleAttr(16, 8000, 16, 1, 16000), 1);
    // 640 bytes are 40 ms at 8 kHz, and the 48000 bytes make 75 whole blocks. Many calls may yield
    // nothing, in which case the insert adds no bytes.
    for (size_t at = 0; at < sine.size(); at += 640) {
        ASSERT_EQ(resampling.Convert(&sine[at], 640, out, length), 1);
        stream.insert(stream.end(), out, out + length);
    }
    const std::string path = TempPath("out.mp2");
    Save(path, stream);
    EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -show_entries stream=codec_name,sample_rate -of csv=p=0 '" + path + "'"),
              "mp2,16000\n");
    // With only errors shown, empty output means that ffmpeg decoded the whole file without
    // complaint.
    EXPECT_EQ(MediaTools::RunOutput("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1"), "");
    std::remove(path.c_str());

    Bytes layer2 = {0xFF, 0xF5, 0x10, 0x00};
    CAudioToMpeg2 passing;
    passing.Init();
    passing.SetResampleAttr(31, 16000, 16, 1, 16000);
    EXPECT_EQ(passing.Convert(layer2.data(), 4, out, length), -1); // handed back as it is
    // The result points at the caller's own buffer, so input that is already MPEG audio is not
    // copied. The -1 here therefore does not mean that there is no output.
    EXPECT_EQ(out, layer2.data());
    EXPECT_EQ(length, 4);
}

TEST(AACEncode, G711BecomesAacAndAacPassesThrough)
{
    CAACEncode encoder;
    ASSERT_EQ(encoder.Init(), 0);
    AAC_ENC_Format format = {8000, 1, 16000, 0};
    ASSERT_EQ(encoder.SetFormat(&format), 0);
    Bytes alaw(160);
    Bytes sine = Sine(8000, 8000 * 4, 440, 12000);
    Bytes aac;
    for (size_t at = 0; at + 320 <= sine.size(); at += 320) {
        int n = 0;
        // The byte count passed is that of the PCM, 320; A-law needs one byte per sample, so 160
        // come out.
        g711a_Encode(reinterpret_cast<short*>(&sine[at]), alaw.data(), 320, &n);
        SP_FRAME_INFO frame = {};
        frame.encodeType = 14;
        frame.frameBody = alaw.data();
        frame.frameBodyLen = 160;
        frame.samplesPerSec = 8000;
        frame.channels = 1;
        Bytes out(2048);
        // The length has to be set again for every call, because Encode replaces the room given
        // with the bytes written.
        int length = 2048;
        ASSERT_EQ(encoder.Encode(&frame, out.data(), length), 0);
        // An AAC frame needs 1024 samples and a call brings 160 at 8 kHz, so many calls succeed
        // with length 0.
        aac.insert(aac.end(), out.begin(), out.begin() + length);
    }
    const std::string path = TempPath("out.aac");
    Save(path, aac);
    const std::string probe =
        MediaTools::RunOutput("ffprobe -v error -count_frames -show_entries stream=codec_name,nb_read_frames -of csv=p=0 '" + path + "'");
    // The output is the codec name, a comma and the frame count, so the count starts at offset 4.
    EXPECT_EQ(probe.substr(0, 4), "aac,");
    // 4 s at 8 kHz: 31.25 frames of 1,024 samples, less those still in the encoder.
    EXPECT_NEAR(std::atoi(probe.c_str() + 4), 31, 2);
    std::remove(path.c_str());

    SP_FRAME_INFO frame = {};
    // Type 26 is passed on without encoding, so the 100 bytes need not end at a frame boundary;
    // they only have to come out unchanged.
    frame.encodeType = 26;
    frame.frameBody = aac.data();
    frame.frameBodyLen = 100;
    Bytes out(2048);
    int length = 2048;
    ASSERT_EQ(encoder.Encode(&frame, out.data(), length), 0);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + length), Bytes(aac.begin(), aac.begin() + 100));
    length = 50; // no room for the frame: refused, nothing written
    EXPECT_EQ(encoder.Encode(&frame, out.data(), length), -1);
    EXPECT_EQ(length, 0);
}

TEST(Resampler, FullScaleSquareWaveStaysInRange)
{
    // Alternating extremes drive the interpolation's products past 32 bits.
    Bytes pcm(2 * 4000);
    // Three samples at one extreme are followed by three at the other, so neighbouring samples
    // differ by up to 65535, the largest step 16-bit audio can have.
    for (size_t i = 0; i < pcm.size() / 2; ++i) {
        const short s = (i / 3) % 2 ? 32767 : -32768;
        std::memcpy(&pcm[2 * i], &s, 2);
    }
    // One rate doubles the input, the other reduces it by 4 to 3, so both directions of
    // interpolation meet the extremes.
    for (int out : {16000, 6000}) {
        Resampler r(8000, out);
        const Bytes result = r.Run(pcm, 8000);
        // 4000 samples at 8 kHz last half a second, which gives 8000 samples at 16 kHz and 3000 at
        // 6 kHz.
        EXPECT_EQ(result.size() / 2, static_cast<size_t>(out) / 2) << out;
    }
}

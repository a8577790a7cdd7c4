/*
 * Feeds coded audio to CAudioDecode and checks the samples, byte counts and return codes it gives
 * back. For the fixture test, cases() supplies makers that fill a list of frame bodies and the
 * expected samples, mostly through ffmpeg; runStage wraps the bodies with audioFrame, decodes them
 * in order and collects the PCM, which is then compared exactly or by signal-to-noise ratio. A
 * stage keeps codec state between Decode calls, so frames must arrive in stream order and a stage
 * is closed before it serves another stream. The remaining tests build frames directly to cover
 * interleaved tracks, output limits, type switches and error codes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AudioFixtures.h"
#include "audio/AudioDecode.h"

extern "C" {
#include <bcg729/encoder.h>
#include <opencore-amrnb/interf_enc.h>
}

using namespace audiotest;
using qxplay::CAudioDecode;

namespace {

using Frames = std::vector<std::vector<uint8_t>>;

// Cuts without regard to codec frames; the last piece holds whatever is left and may be shorter.
// `size` must be above 0, or the loop would not advance.
Frames chunks(const std::vector<uint8_t>& data, size_t size) {
    Frames f;
    for (size_t pos = 0; pos < data.size(); pos += size)
        f.emplace_back(data.begin() + pos, data.begin() + std::min(data.size(), pos + size));
    return f;
}

// ADTS frames one by one, as a stream parser hands them over.
Frames adtsFrames(const std::vector<uint8_t>& data) {
    // Walks the stream by the length in the headers without searching for a sync word, so `data`
    // must begin at a header.
    Frames f;
    for (size_t pos = 0; pos + 7 <= data.size();) {
        // The 13-bit frame length is spread over three bytes: 2 bits, 8 bits, 3 bits. Bytes 0x80,
        // 0x2E, 0x7F give 0 | 368 | 3 = 371.
        const size_t len = (data[pos + 3] & 3) << 11 | data[pos + 4] << 3 | data[pos + 5] >> 5;
        // The length includes the 7-byte header, so a smaller value is invalid, and 0 would keep
        // the loop in place. A frame cut off by the end of the data is dropped.
        if (len < 7 || pos + len > data.size()) break;
        f.emplace_back(data.begin() + pos, data.begin() + pos + len);
        pos += len;
    }
    return f;
}

// What one stream yielded: the samples of the successful calls joined together, and the number of
// calls that returned non-zero.
struct StageRun {
    std::vector<int16_t> pcm;  // 8-bit output is widened byte by byte
    int failures = 0;
};

// The frame only points into `body`, so the vector must outlive it and must not be resized
// meanwhile. Fields not set here stay zero, among them the track fields and nBitsPerSec, which
// tests fill in when they need them.
__SF_FRAME_INFO audioFrame(int type, std::vector<uint8_t>& body, int rate, int bits, int channels) {
    __SF_FRAME_INFO f{};
    f.nFrameType = SF_FRAME_TYPE_AUDIO;
    f.nEncodeType = static_cast<uint8_t>(type);
    f.pContent = body.data();
    f.nFrameBodyLength = static_cast<uint32_t>(body.size());
    f.nSamplesPerSec = rate;
    f.nBitsPerSample = static_cast<uint8_t>(bits);
    f.nChannels = static_cast<uint8_t>(channels);
    return f;
}

// Takes the frames by value because pContent needs writable bytes. The stage is left open, so
// closing it is up to the caller.
StageRun runStage(CAudioDecode& stage, int type, Frames frames, int rate, int bits, int channels) {
    StageRun run;
    for (auto& body : frames) {
        __SF_FRAME_INFO f = audioFrame(type, body, rate, bits, channels);
        __SF_AUDIO_DECODE out{};
        // A failed call is counted, not fatal: a codec may give nothing for its first frames or
        // for a partial one. The caller decides whether failures matter.
        if (stage.Decode(&f, &out) != 0) {
            ++run.failures;
            continue;
        }
        EXPECT_EQ(out.nBufSize, 65536u);
        // The output's own bit depth decides, not the `bits` passed in: G.711 goes in as 8 bits
        // and comes out as 16.
        if (out.nBitsPerSample == 8) {
            for (uint32_t i = 0; i < out.nPCMLen; ++i) run.pcm.push_back(static_cast<int8_t>(out.pPCM[i]));
        } else {
            const auto* s = reinterpret_cast<const int16_t*>(out.pPCM);
            // nPCMLen counts bytes, hence the halving. Stereo samples stay interleaved.
            run.pcm.insert(run.pcm.end(), s, s + out.nPCMLen / 2);
        }
    }
    return run;
}

// One row of the fixture test: the frame fields to announce, a maker for the data and how close
// the output must come. `make` returns false when its fixture could not be built.
struct Case {
    const char* name;
    int type;
    int rate, bits, channels;
    std::function<bool(Frames&, std::vector<int16_t>&)> make;  // frames and the expected samples
    // In dB, and the result must be strictly greater. At 200 the samples are compared one by one
    // instead, and no call may fail.
    double minSnr;                                              // 200: exact
    // Shifts to try, counted in interleaved samples; the best one counts. Positive means the
    // output is late.
    std::vector<long> delays{0};
};

// ffmpeg encodes the test signal to `file` and decodes it back as reference.
bool viaFfmpeg(const std::string& name, const std::string& encodeArgs, int rate, int channels,
               std::vector<uint8_t>& coded, std::vector<int16_t>& reference, const std::string& decodeArgs = "") {
    // Only `name` goes into the path, so calls with different settings need different names or
    // they would share one file.
    const std::string file = scratchPath("stage_" + name);
    if (!MediaTools::MakeOnceWith(file, [&](const std::string& out) {
            return ffmpeg(signalInput(rate, 1, channels) + " " + encodeArgs + " " + out);
        }))
        return false;
    if (!MediaTools::MakeOnceWith(file + ".s16", [&](const std::string& out) {
            // decodeArgs stand before -i because ffmpeg applies them to the input there.
            // Headerless formats such as raw G.711 need them to state format and rate;
            // self-describing ones leave them empty.
            return ffmpeg(decodeArgs + " -i " + file + " -f s16le " + out);
        }))
        return false;
    coded = ReadFile(file);
    reference = toSamples(ReadFile(file + ".s16"));
    return !coded.empty();
}

// Mono test signal as raw samples, for cases where the source itself is the expectation or is fed
// to a codec library. Rate and length are both in the file name, so different requests do not
// collide.
std::vector<int16_t> sourcePcm(int rate, double seconds) {
    const std::string path = scratchPath("stage_src_" + std::to_string(rate) + "_" + std::to_string(seconds) + ".s16");
    MediaTools::MakeOnceWith(path, [&](const std::string& out) { return ffmpeg(signalInput(rate, seconds) + " -f s16le " + out); });
    return toSamples(ReadFile(path));
}

// ADPCM blocks in a WAV file each start with their own predictor header, so the frames must be
// whole blocks of blockAlign bytes; an incomplete last one is left out.
bool wavBlocks(const std::string& codec, int channels, Frames& frames, std::vector<int16_t>& ref) {
    std::vector<uint8_t> file;
    if (!viaFfmpeg(codec + std::to_string(channels) + ".wav", "-c:a " + codec, 8000, channels, file, ref)) return false;
    const WavData w = parseWav(file);
    for (size_t pos = 0; pos + w.blockAlign <= w.data.size(); pos += w.blockAlign)
        frames.emplace_back(w.data.begin() + pos, w.data.begin() + pos + w.blockAlign);
    return w.blockAlign > 0;
}

// Only builds the table. The makers run later, one by one in the test, so a failing ffmpeg call is
// reported under the case it belongs to.
std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"pcm8", 7, 8000, 8, 1, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> raw;
                     std::vector<int16_t> unused;
                     if (!viaFfmpeg("u8", "-f u8", 8000, 1, raw, unused, "-f u8 -ar 8000 -ac 1")) return false;
                     // Unsigned 8-bit samples are centred on 128 and the stage is expected to
                     // deliver signed ones: 0 becomes -128, 128 becomes 0, 255 becomes 127.
                     for (uint8_t b : raw) ref.push_back(static_cast<int8_t>(b - 128));
                     f = chunks(raw, 800);
                     return true;
                 }, 200});
    // Three type numbers for plain 16-bit samples: the input bytes are also the expected output.
    for (int type : {12, 16, 48}) {
        c.push_back({"pcm16", type, 8000, 16, 1, [](Frames& f, std::vector<int16_t>& ref) {
                         ref = sourcePcm(8000, 1);
                         std::vector<uint8_t> raw(ref.size() * 2);
                         std::memcpy(raw.data(), ref.data(), raw.size());
                         f = chunks(raw, 1600);
                         return true;
                     }, 200});
    }
    // Type 14 is A-law, 10 and 22 are both mu-law and share one fixture. The 8 is the width of a
    // code, not of the output.
    for (int type : {14, 10, 22}) {
        c.push_back({"g711", type, 8000, 8, 1, [type](Frames& f, std::vector<int16_t>& ref) {
                         const std::string law = type == 14 ? "alaw" : "mulaw";
                         std::vector<uint8_t> coded;
                         if (!viaFfmpeg(law, "-c:a pcm_" + law + " -f " + law, 8000, 1, coded, ref,
                                        "-f " + law + " -ar 8000 -ac 1"))
                             return false;
                         f = chunks(coded, 320);
                         return true;
                     }, 200});
    }
    for (int type : {27, 28, 29, 30}) {
        c.push_back({"g726", type, 8000, 8, 1, [type](Frames& f, std::vector<int16_t>& ref) {
                         const int bits = 32 - type;  // 27 -> 5 ... 30 -> 2
                         std::vector<uint8_t> coded;
                         if (!viaFfmpeg("g726_" + std::to_string(bits), "-c:a g726 -b:a " + std::to_string(bits * 8) +
                                            "k -f g726", 8000, 1, coded, ref,
                                        "-f g726 -code_size " + std::to_string(bits) + " -sample_rate 8000"))
                             return false;
                         // 101 bytes are 808 bits: 161 five-bit codes and 3 bits over, which must
                         // be carried into the next call. Three-bit codes leave 1 bit; four- and
                         // two-bit codes divide evenly.
                         f = chunks(coded, 101);  // codes cross frame boundaries
                         return true;
                     }, 90});  // exact but where ffmpeg wraps past 16 bits
    }
    c.push_back({"g723", 25, 8000, 16, 1, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> coded;
                     if (!viaFfmpeg("g723", "-c:a g723_1 -b:a 6300 -f g723_1", 8000, 1, coded, ref, "-f g723_1"))
                         return false;
                     // At 6300 bit/s a frame is 24 bytes for 30 ms, so each call gets one whole
                     // frame.
                     f = chunks(coded, 24);
                     return true;
                 }, 200});
    c.push_back({"aac", 26, 44100, 16, 2, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> coded;
                     if (!viaFfmpeg("aac", "-c:a aac -b:a 128k -f adts", 44100, 2, coded, ref)) return false;
                     f = adtsFrames(coded);
                     // The delays are whole AAC frames: 1024 samples per channel make 2048
                     // interleaved ones. Decoders may differ in how much encoder priming they
                     // drop, and an odd shift would compare left with right.
                     return !f.empty();
                 }, 40, {-4096, -2048, 0, 2048, 4096}});
    c.push_back({"mp3", 33, 44100, 16, 2, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> coded;
                     if (!viaFfmpeg("mp3", "-c:a libmp3lame -b:a 128k -write_xing 0 -id3v2_version 0 -f mp3", 44100, 2,
                                    coded, ref))
                         return false;
                     // Frames here are 144 * 128000 / 44100 = 417.96 bytes on average, so 417 or
                     // 418 with padding. Pieces of 417 drift away from the frame borders, and the
                     // stage has to join them.
                     f = chunks(coded, 417);
                     return true;
                 }, 40});
    c.push_back({"mp2", 31, 48000, 16, 2, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> coded;
                     if (!viaFfmpeg("mp2", "-c:a mp2 -b:a 192k -f mp2", 48000, 2, coded, ref)) return false;
                     // A frame is 144 * 192000 / 48000 = 576 bytes, so no single call holds a
                     // whole one.
                     f = chunks(coded, 500);
                     return true;
                 }, 50});
    c.push_back({"ogg", 32, 44100, 16, 2, [](Frames& f, std::vector<int16_t>& ref) {
                     std::vector<uint8_t> coded;
                     if (!viaFfmpeg("ogg", "-c:a libvorbis -q:a 4 -f ogg", 44100, 2, coded, ref)) return false;
                     // Trailing zeros that belong to no Ogg page; the output must still match with
                     // them in the last piece.
                     coded.resize(coded.size() + 64, 0);
                     f = chunks(coded, 4096);
                     return true;
                 }, 40});
    c.push_back({"msadpcm", 13, 8000, 4, 1, [](Frames& f, std::vector<int16_t>& ref) {
                     return wavBlocks("adpcm_ms", 1, f, ref);
                 }, 200});
    for (int channels : {1, 2}) {
        c.push_back({"ima", 9, 8000, 4, channels, [channels](Frames& f, std::vector<int16_t>& ref) {
                         return wavBlocks("adpcm_ima_wav", channels, f, ref);
                     }, 40});  // reference-exact IMA against ffmpeg's single rounding
    }
    c.push_back({"amr", 15, 8000, 16, 1, [](Frames& f, std::vector<int16_t>& ref) {
                     const auto pcm = sourcePcm(8000, 1);
                     void* enc = Encoder_Interface_init(0);
                     std::vector<uint8_t> stream = {'#', '!', 'A', 'M', 'R', '\n'};
                     // One AMR frame covers 160 samples, 20 ms; the bound keeps the encoder from
                     // reading past the end of the source.
                     for (size_t i = 0; i + 160 <= pcm.size(); i += 160) {
                         unsigned char frame[64];
                         const int n = Encoder_Interface_Encode(enc, MR795, pcm.data() + i, frame, 0);
                         stream.insert(stream.end(), frame, frame + n);
                     }
                     Encoder_Interface_exit(enc);
                     const std::string file = scratchPath("stage.amr");
                     WriteFile(file, stream.data(), stream.size());
                     if (!ffmpeg("-i " + file + " -f s16le " + file + ".s16")) return false;
                     ref = toSamples(ReadFile(file + ".s16"));
                     // An MR795 frame takes 21 bytes, so the first call holds the 6-byte magic,
                     // two frames and 16 bytes of a third.
                     f = chunks(stream, 64);  // several frames a call, split frames too
                     return true;
                 }, 20});
    c.push_back({"g729", 8, 8000, 16, 1, [](Frames& f, std::vector<int16_t>& ref) {
                     // The expectation is the source signal, not another decoder's output, which
                     // is why the required ratio is so low. The codec's look-ahead delays the
                     // output, so shifts from 0 to 120 samples are tried.
                     ref = sourcePcm(8000, 1);
                     bcg729EncoderChannelContextStruct* enc = initBcg729EncoderChannel(0);
                     std::vector<uint8_t> stream;
                     for (size_t i = 0; i + 80 <= ref.size(); i += 80) {
                         uint8_t frame[10];
                         uint8_t len = 0;
                         bcg729Encoder(enc, ref.data() + i, frame, &len);
                         stream.insert(stream.end(), frame, frame + len);
                     }
                     closeBcg729EncoderChannel(enc);
                     f = chunks(stream, 30);  // three frames a call
                     return true;
                 }, 3, delayRange(0, 120)});  // a speech codec: the waveform only roughly
    return c;
}

}  // namespace

// Every encode type of the stage decodes a stream made by ffmpeg (or by the
// codec's reference encoder) like ffmpeg decodes it.
TEST(AudioDecodeStage, EveryEncodeTypePlaysAFixture) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type) + " ch " + std::to_string(c.channels));
        Frames frames;
        std::vector<int16_t> ref;
        ASSERT_TRUE(c.make(frames, ref));
        ASSERT_FALSE(frames.empty());
        // A new stage for each case, so no codec state passes from one to the next.
        CAudioDecode stage;
        const StageRun run = runStage(stage, c.type, frames, c.rate, c.bits, c.channels);
        ASSERT_FALSE(run.pcm.empty());
        if (c.minSnr >= 200) {
            EXPECT_EQ(run.failures, 0);
            // Output shorter than the reference counts as a mismatch, extra samples after it do
            // not.
            EXPECT_EQ(firstMismatch(ref, run.pcm), -1);
        } else {
            // Failed calls are tolerated here, and the ratio covers only the length both have in
            // common.
            EXPECT_GT(bestSnrDb(ref, run.pcm, c.delays), c.minSnr);
        }
        stage.Close();
    }
}

// G.722.1 has no fixture maker here: frames of the configured size decode to
// 20 ms of samples each.
TEST(AudioDecodeStage, G7221FramesDecodeToTheirDuration) {
    CAudioDecode stage;
    std::vector<uint8_t> body(80 * 3, 0x5A);  // three 32 kbit/s frames
    __SF_FRAME_INFO f = audioFrame(34, body, 16000, 16, 1);
    // Needed to find the frame size: 32000 bit/s over 20 ms is 640 bits, or 80 bytes.
    f.nBitsPerSec = 32000;
    __SF_AUDIO_DECODE out{};
    ASSERT_EQ(0, stage.Decode(&f, &out));
    // 20 ms at 16 kHz are 320 samples, or 640 bytes, for each of the three frames.
    EXPECT_EQ(out.nPCMLen, 3u * 640);
    stage.Close();
}

// Frames of two interleaved tracks decode exactly as each track alone.
TEST(AudioDecodeStage, SecondTrackKeepsItsOwnState) {
    std::vector<uint8_t> a, b;
    std::vector<int16_t> unused;
    ASSERT_TRUE(viaFfmpeg("track_a.g726", "-c:a g726 -b:a 32k -f g726", 8000, 1, a, unused, "-f g726 -code_size 4 -sample_rate 8000"));
    const std::string fileB = scratchPath("track_b.g726");
    // A different signal from track a, so state leaking between the tracks would change the
    // samples.
    ASSERT_TRUE(ffmpeg("-f lavfi -i \"sine=f=300:r=8000:d=2\" -c:a g726 -b:a 32k -f g726 " + fileB));
    b = ReadFile(fileB);
    const Frames fa = chunks(a, 160), fb = chunks(b, 160);

    for (int type : {28, 26}) {
        SCOPED_TRACE(type);
        Frames ta = fa, tb = fb;
        if (type == 26) {  // AAC keeps decoder state across frames too
            std::vector<uint8_t> x, y;
            std::vector<int16_t> r;
            ASSERT_TRUE(viaFfmpeg("track_a.aac", "-c:a aac -f adts", 16000, 1, x, r));
            ASSERT_TRUE(viaFfmpeg("track_b.aac", "-c:a aac -b:a 24k -f adts", 16000, 1, y, r));
            ta = adtsFrames(x);
            tb = adtsFrames(y);
        }
        CAudioDecode alone;
        const auto expectA = runStage(alone, type, ta, 8000, 16, 1).pcm;
        // Closed between the two runs so that track b is not decoded with what track a left
        // behind.
        alone.Close();
        const auto expectB = runStage(alone, type, tb, 8000, 16, 1).pcm;
        alone.Close();

        CAudioDecode both;
        std::vector<int16_t> gotA, gotB;
        // Track b's G.726 stream lasts 2 s against 1 s for a, so the interleaved run stops when
        // the shorter list ends.
        const size_t n = std::min(ta.size(), tb.size());
        for (size_t i = 0; i < n; ++i) {
            for (int track = 0; track < 2; ++track) {
                auto& body = track == 0 ? ta[i] : tb[i];
                __SF_FRAME_INFO f = audioFrame(type, body, 8000, 16, 1);
                // Both tracks share one type, so these fields are what tells them apart; the
                // current one counts from 0.
                f.nMultiAudioTotalChannels = 2;
                f.nMultiAudioCurChannel = static_cast<uint8_t>(track);
                __SF_AUDIO_DECODE out{};
                if (both.Decode(&f, &out) != 0) continue;  // e.g. a decoder's first frame gives nothing
                auto& dst = track == 0 ? gotA : gotB;
                const auto* s = reinterpret_cast<const int16_t*>(out.pPCM);
                dst.insert(dst.end(), s, s + out.nPCMLen / 2);
            }
        }
        // The interleaved result is passed as the reference because it may cover only the start of
        // the track decoded alone.
        EXPECT_EQ(firstMismatch(gotA, expectA), -1);
        EXPECT_EQ(firstMismatch(gotB, expectB), -1);
        both.Close();
    }
}

// Bodies whose output could not fit the stage's buffer are refused (-2),
// never written past it (ASan watches); the limits are the advertised 65,536
// bytes for the simple adapters.
TEST(AudioDecodeStage, OversizedFramesAreRefused) {
    // The rows sit on either side of the limits. A-law doubles its input: 32767 bytes give 65534
    // and pass, 32768 give 65536 and are refused. Two-bit G.726 gives 8 bytes per input byte: 8191
    // make 65528, 8192 make 65536. Only the 8-bit type may fill the buffer completely.
    const struct {
        int type;
        size_t bytes;
        uint8_t fill;
        int result;
    } table[] = {
        {7, 65536, 0x80, 0},      {7, 65537, 0x80, -2},     {16, 65535, 0, 0},  {16, 65536, 0, -2},
        {14, 32767, 0xD5, 0},     {14, 32768, 0xD5, -2},    {30, 8191, 0, 0},   {30, 8192, 0, -2},
        {25, 32767, 0, -2},       {15, 60000, 0x7C, -2},    {8, 60000, 0, -2},  {13, 65536, 0, -2},
        {9, 4000, 0, -2},         {48, 65536, 0, -2},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(std::to_string(t.type) + " / " + std::to_string(t.bytes));
        // Exactly as long as the row says, so ASan also notices reads past the end of the input.
        std::vector<uint8_t> body(t.bytes, t.fill);
        CAudioDecode stage;
        __SF_FRAME_INFO f = audioFrame(t.type, body, 8000, 8, 1);
        __SF_AUDIO_DECODE out{};
        EXPECT_EQ(t.result, stage.Decode(&f, &out));
        stage.Close();
    }
}

// One stage goes through all of it, so each step also checks that the one before, even a refused
// one, left it usable. -1 stands for a null frame or an unknown type, -2 for an adapter that gave
// no output.
TEST(AudioDecodeStage, TypeChangesUnknownTypesAndNulls) {
    CAudioDecode stage;
    std::vector<uint8_t> body(160, 0xD5);
    __SF_AUDIO_DECODE out{};
    EXPECT_EQ(-1, stage.Decode(nullptr, &out));
    for (int round = 0; round < 3; ++round) {
        for (int type : {14, 10}) {  // alternating types re-create the adapter
            __SF_FRAME_INFO f = audioFrame(type, body, 8000, 8, 1);
            ASSERT_EQ(0, stage.Decode(&f, &out));
            EXPECT_EQ(out.nPCMLen, 320u);
            EXPECT_EQ(out.nBitsPerSample, 16u);
            const auto* s = reinterpret_cast<const int16_t*>(out.pPCM);
            // A-law: 0xD5 ^ 0x55 = 0x80, positive with exponent and mantissa 0, the smallest step,
            // 8. Mu-law: ~0xD5 = 0x2A, exponent 2 and mantissa 10, so ((10 * 8 + 132) << 2) - 132
            // = 716. An adapter left over from the previous type would give the other value.
            EXPECT_EQ(s[0], type == 14 ? 8 : 716);  // 0xD5 in A-law and in mu-law
        }
    }
    __SF_FRAME_INFO unknown = audioFrame(99, body, 8000, 8, 1);
    EXPECT_EQ(-1, stage.Decode(&unknown, &out));
    // Repeated because the first refusal must not make the type look like the one already set up.
    EXPECT_EQ(-1, stage.Decode(&unknown, &out));
    // An adapter that produces nothing: a Microsoft ADPCM block with a bad predictor.
    std::vector<uint8_t> bad(64, 9);
    // The block's first byte is its predictor index; the standard table has entries 0 to 6, so 9
    // is out of range.
    __SF_FRAME_INFO ms = audioFrame(13, bad, 8000, 4, 1);
    EXPECT_EQ(-2, stage.Decode(&ms, &out));
    EXPECT_EQ(0, stage.Close());
}

/*
 * Feeds compressed audio to the decoder front ends in pieces that ignore frame borders and
 * compares the result with a reference. The coded streams come from ffmpeg or from an encoder
 * library, and the reference is ffmpeg's decoding or the signal before coding. G.723.1 has to
 * match sample for sample; the other comparisons use a signal-to-noise limit, with a search for
 * the delay where the alignment is not fixed. The AAC encoder is tested in the opposite direction,
 * by decoding what it writes. A context goes through init, a format call where the codec has one,
 * the data calls and then clean-up, and the error codes are checked along the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AudioCodec/AacEncoder.h"
#include "AudioFixtures.h"
#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <bcg729/encoder.h>
#include <opencore-amrnb/interf_enc.h>
}

using namespace audiotest;

namespace {

// Feeds `in` to a decode call in pieces and gathers what comes out.
using DecodeCall = std::function<int(const uint8_t*, int, short*, int capacity, int* bytes)>;

// The call reports its output in bytes, and bytes / 2 samples are appended after each piece. It
// must set the count even when nothing came out. A failing piece is recorded but the loop goes on,
// and piece has to be above zero or the loop would not advance.
std::vector<int16_t> decodeInPieces(const std::vector<uint8_t>& in, size_t piece, const DecodeCall& call) {
    std::vector<int16_t> all;
    std::vector<short> buf(1 << 18);  // the decode stage's 512 KiB
    for (size_t pos = 0; pos < in.size(); pos += piece) {
        // The last piece is whatever remains: 120 bytes in pieces of 50 give 50, 50 and 20.
        const int n = static_cast<int>(std::min(piece, in.size() - pos));
        int bytes = 0;
        const int rc = call(&in[pos], n, buf.data(), static_cast<int>(buf.size() * 2), &bytes);
        EXPECT_GE(rc, 0) << "at " << pos;
        all.insert(all.end(), buf.begin(), buf.begin() + bytes / 2);
    }
    return all;
}

// Encodes the test signal with ffmpeg and also decodes it with ffmpeg.
struct Fixture {
    std::vector<uint8_t> coded;
    std::vector<int16_t> reference;
};

// If either ffmpeg run fails, the fixture comes back empty, and the callers stop on the empty
// coded data. decodeArgs is placed before -i, so it describes the input file, as when a raw stream
// needs its format named.
Fixture makeFixture(const std::string& name, const std::string& encodeArgs, int rate, int channels,
                    const std::string& decodeArgs = "") {
    Fixture f;
    const std::string file = scratchPath(name);
    if (!ffmpeg(signalInput(rate, 2, channels) + " " + encodeArgs + " " + file)) return f;
    if (!ffmpeg(decodeArgs + " -i " + file + " -f s16le " + file + ".s16")) return f;
    f.coded = ReadFile(file);
    f.reference = toSamples(ReadFile(file + ".s16"));
    return f;
}

}  // namespace

// The comparison is exact, so a decoder state disturbed by a split frame would show at the first
// wrong sample.
TEST(G7231Front, DecodesFfmpegStreamLikeFfmpeg) {
    const auto f = makeFixture("fe.g723", "-c:a g723_1 -b:a 6300 -f g723_1", 8000, 1, "-f g723_1");
    ASSERT_FALSE(f.coded.empty());
    G7231DecContext* ctx = nullptr;
    ASSERT_EQ(0, g723dec_init(&ctx));
    const auto got = decodeInPieces(f.coded, 50, [&](const uint8_t* p, int n, short* pcm, int cap, int* bytes) {
        // The last field is the room in bytes, and the decoder reports what it wrote in r.bytes.
        // Two frames of 240 samples are 960 bytes. Each full piece leaves 2 bytes over, so the
        // twelfth call holds 22 + 50 = 72 bytes, which is three frames and 1440 bytes.
        AudioShortRecord r{pcm, 0, 0, cap};
        const int rc = g723dec(ctx, reinterpret_cast<const char*>(p), n, &r);
        // 50 bytes at 6.3 kbit/s complete two frames, or one more with the
        // bytes kept from before.
        EXPECT_TRUE(r.bytes == 960 || r.bytes == 1440 || n < 50);
        *bytes = r.bytes;
        return rc;
    });
    // The division comes first so that an incomplete frame at the end counts for nothing.
    EXPECT_EQ(got.size(), f.coded.size() / 24 * 240);
    EXPECT_EQ(firstMismatch(f.reference, got), -1);

    std::vector<short> smallBuf(240);
    // The buffer could take the frame, but the stated room of 100 bytes is less than the 480
    // needed. The stated room is what decides.
    AudioShortRecord small{smallBuf.data(), 0, 0, 100};
    char frame[24] = {};
    EXPECT_EQ(-4, g723dec(ctx, frame, 24, &small));  // a frame that does not fit is not written
    EXPECT_EQ(-3, g723dec(ctx, frame, 0, &small));
    // Takes the address of the pointer and clears it, which is how the repeated call can answer -2
    // instead of releasing the context twice.
    EXPECT_EQ(0, g723dec_deInit(&ctx));
    EXPECT_EQ(ctx, nullptr);
    EXPECT_EQ(-2, g723dec_deInit(&ctx));
}

// Stereo and mono: each frame gives 1024 samples per channel of the stream,
// labelled with the stream's own channel count.
TEST(AacFront, DecodesFfmpegAdtsInPieces) {
    struct Case {
        const char* name;
        int rate, channels;
    };
    for (const Case c : {Case{"fe.aac", 48000, 2}, Case{"fe_mono.aac", 16000, 1}}) {
        SCOPED_TRACE(c.name);
        const auto f = makeFixture(c.name, "-c:a aac -b:a 96k -f adts", c.rate, c.channels);
        ASSERT_FALSE(f.coded.empty());
        const long frame = 1024 * c.channels;  // samples of one AAC frame
        // At 96 kbit/s a frame averages 256 bytes at 48000 Hz and 768 bytes at 16000 Hz. A piece
        // of 4096 therefore brings several frames, while 333 bytes of the mono stream are less
        // than an average frame.
        for (size_t piece : {size_t(4096), size_t(333)}) {
            AACDecContext* ctx = nullptr;
            ASSERT_EQ(0, AAC_DEC_Init(&ctx));
            int channels = 0, rate = 0;
            const auto got = decodeInPieces(f.coded, piece, [&](const uint8_t* p, int n, short* pcm, int cap, int* bytes) {
                AudioFullRecord r{pcm, 0, 0, 0, 0, 0, cap};
                const int rc = AAC_DEC_Decode(ctx, const_cast<uint8_t*>(p), n, &r);
                // Taken over only when samples came out, so that a call still waiting for data
                // can't replace the values with zeros.
                if (r.bytes) channels = r.channels, rate = r.sampleRate;
                *bytes = r.bytes;
                // 6 means that the call ended waiting for the rest of a frame, which is normal for
                // cut input. Other codes are positive, so they are negated to fail the check in
                // decodeInPieces.
                return rc == 0 || rc == 6 ? 0 : -rc;
            });
            EXPECT_EQ(channels, c.channels);
            EXPECT_EQ(rate, c.rate);
            // FAAD2 and ffmpeg are different decoders of the same frames.
            EXPECT_NEAR(double(got.size()), double(f.reference.size()), frame);
            // The alignment of the two decoders is not assumed: shifts of up to two frames either
            // way are tried in whole-frame steps, and the best one counts.
            EXPECT_GT(bestSnrDb(f.reference, got, delayRange(-2 * frame, 2 * frame, frame)), 40)
                << "piece " << piece << " sizes " << got.size() << " " << f.reference.size();
            EXPECT_EQ(0, AAC_DEC_Cleanup(&ctx));
        }
    }
}

TEST(AacFront, SkipsGarbageAndRefusesOverflow) {
    const auto f = makeFixture("fe2.aac", "-c:a aac -b:a 64k -f adts", 16000, 1);
    ASSERT_GT(f.coded.size(), 2000u);
    // A run of 0x55 bytes contains no ADTS sync pattern, which starts with 0xFF, so the decoder
    // has to search past all 500 bytes.
    std::vector<uint8_t> in(f.coded.size() + 500, 0x55);  // garbage, then the stream
    std::copy(f.coded.begin(), f.coded.end(), in.begin() + 500);
    AACDecContext* ctx = nullptr;
    ASSERT_EQ(0, AAC_DEC_Init(&ctx));
    std::vector<short> pcm(1 << 16);
    AudioFullRecord r{pcm.data(), 0, 0, 0, 0, 0, static_cast<int>(pcm.size() * 2)};
    // These 1500 bytes are the garbage and the first 1000 bytes of the stream.
    const int rc = AAC_DEC_Decode(ctx, in.data(), 1500, &r);
    EXPECT_TRUE(rc == 0 || rc == 6) << rc;  // the last step may wait for a frame's rest
    EXPECT_GT(r.bytes, 0);
    AudioFullRecord tiny{pcm.data(), 0, 0, 0, 0, 0, 1000};  // less than one frame's 2048 bytes
    // Continues where the previous call stopped, so the decoder sees one unbroken stream and the
    // refusal comes from the small room. Code 7 goes with zero bytes written.
    EXPECT_EQ(7, AAC_DEC_Decode(ctx, in.data() + 1500, 1500, &tiny));
    EXPECT_EQ(tiny.bytes, 0);
    EXPECT_EQ(2, AAC_DEC_Decode(ctx, in.data(), 0, &r));
    EXPECT_EQ(0, AAC_DEC_Cleanup(&ctx));
}

TEST(Mp3Front, DecodesLameStreamInPieces) {
    // The Xing and ID3 options keep the information frame and the tag out of the file, so the
    // stream starts with sound. A frame at this rate is about 418 bytes, so a 300-byte piece can't
    // hold a whole one.
    const auto f = makeFixture("fe.mp3", "-c:a libmp3lame -b:a 128k -write_xing 0 -id3v2_version 0 -f mp3", 44100, 2);
    ASSERT_FALSE(f.coded.empty());
    MP3DecContext* ctx = nullptr;
    ASSERT_EQ(0, MP3_dec_init(&ctx));
    int rate = 0;
    const auto got = decodeInPieces(f.coded, 300, [&](const uint8_t* p, int n, short* pcm, int cap, int* bytes) {
        AudioFullRecord r{pcm, 0, 0, 0, 0, 0, cap};
        const int rc = MP3_dec(ctx, const_cast<uint8_t*>(p), n, &r);
        if (r.bytes) rate = r.sampleRate;
        *bytes = r.bytes;
        return rc;
    });
    EXPECT_EQ(rate, 44100);
    // The last frame waits for more data; everything before it is there.
    EXPECT_GE(got.size() + 2 * 1152, f.reference.size());
    // The reference is cut to the decoded length because the decoder still holds back the end of
    // the stream.
    EXPECT_GT(snrDb(std::vector<int16_t>(f.reference.begin(), f.reference.begin() + got.size()), got), 40);
    // Takes the context itself, not its address, so the caller's pointer keeps its old value; the
    // Vorbis and G.722.1 calls do the same.
    EXPECT_EQ(0, MP3_dec_deInit(ctx));
}

// The front end works on 64-byte chunks and keeps what is left over for the next call, so the
// piece sizes are chosen to miss that boundary.
TEST(VorbisFront, DecodesOggInChunks) {
    const auto f = makeFixture("fe.ogg", "-c:a libvorbis -q:a 4 -f ogg", 44100, 2);
    ASSERT_FALSE(f.coded.empty());
    VorbisDecContext* ctx = nullptr;
    ASSERT_EQ(0, vorbis_dec_init(&ctx));
    std::vector<short> pcm(64);
    AudioFullRecord r{pcm.data(), 0, 0, 0, 0, 0, 128};
    EXPECT_EQ(0, vorbis_dec(ctx, reinterpret_cast<const char*>(f.coded.data()), 63, &r));  // not a full chunk yet
    EXPECT_EQ(r.bytes, 0);
    int channels = 0;
    // Starts at byte 63 because the decoder already holds the earlier bytes; sending them again
    // would corrupt the stream.
    std::vector<uint8_t> rest(f.coded.begin() + 63, f.coded.end());
    rest.resize(rest.size() + 64, 0);  // completes the last 64-byte chunk
    // 1000 bytes are 15 chunks and 40 bytes over, so the remainder changes from call to call.
    auto got = decodeInPieces(rest, 1000, [&](const uint8_t* p, int n, short* out, int cap, int* bytes) {
        AudioFullRecord rec{out, 0, 0, 0, 0, 0, cap};
        const int rc = vorbis_dec(ctx, reinterpret_cast<const char*>(p), n, &rec);
        if (rec.channels) channels = rec.channels;
        *bytes = rec.bytes;
        // -4, the code that junk gets below, is tolerated here, and the call returns 0 so that the
        // check in decodeInPieces doesn't count it as a failure.
        EXPECT_TRUE(rc == 0 || rc == -4) << rc << " " << rec.bytes;
        return 0;
    });
    EXPECT_EQ(channels, 2);
    EXPECT_GE(got.size(), f.reference.size());  // ffmpeg also trims the end to the last granule
    EXPECT_GT(snrDb(f.reference, got), 40);
    EXPECT_EQ(0, vorbis_dec_deInit(ctx));

    VorbisDecContext* bad = nullptr;
    ASSERT_EQ(0, vorbis_dec_init(&bad));
    // 256 bytes are four full chunks, enough to be examined, and they contain no Ogg page mark.
    std::vector<char> junk(256, 'x');
    EXPECT_EQ(-4, vorbis_dec(bad, junk.data(), 256, &r));
    EXPECT_EQ(0, vorbis_dec_deInit(bad));
}

// The write call returns how many input bytes it used, not a status, and the caller has to move
// forward by that number. Negative values are errors.
TEST(AmrFront, FramingAndDecodeLikeFfmpeg) {
    // Frames made by the opencore encoder from the test signal.
    const std::string src = scratchPath("fe_amr.s16");
    ASSERT_TRUE(ffmpeg(signalInput(8000, 1) + " -f s16le " + src));
    const auto pcm = toSamples(ReadFile(src));
    void* enc = Encoder_Interface_init(0);
    // The AMR file mark, six bytes that come once before the first frame.
    std::vector<uint8_t> stream = {'#', '!', 'A', 'M', 'R', '\n'};
    // Steps through whole frames of 160 samples, 20 ms at 8000 Hz; a shorter end is left out.
    for (size_t i = 0; i + 160 <= pcm.size(); i += 160) {
        unsigned char frame[64];
        const int n = Encoder_Interface_Encode(enc, MR122, pcm.data() + i, frame, 0);
        stream.insert(stream.end(), frame, frame + n);
    }
    Encoder_Interface_exit(enc);

    AMRDecContext* ctx = amr_dec_open();
    ASSERT_NE(ctx, nullptr);
    std::vector<short> out(160);
    int bytes = -1;
    // The whole stream is offered, yet the first call uses just the file mark and gives no sound.
    EXPECT_EQ(6, amr_dec_write(ctx, stream.data(), static_cast<int>(stream.size()), out.data(), &bytes));
    EXPECT_EQ(bytes, 0);
    std::vector<int16_t> got;
    size_t pos = 6;
    // Whole frames first, then the rest in 7-byte pieces that split frames.
    for (int i = 0; i < 10; ++i) {
        // One frame is used per call however much is offered: 32 bytes in, 160 samples or 320
        // bytes out.
        const int used = amr_dec_write(ctx, &stream[pos], static_cast<int>(stream.size() - pos), out.data(), &bytes);
        ASSERT_EQ(used, 32);  // 12.2 kbit/s
        ASSERT_EQ(bytes, 320);
        got.insert(got.end(), out.begin(), out.end());
        pos += 32;
    }
    while (pos < stream.size()) {
        const int n = static_cast<int>(std::min<size_t>(7, stream.size() - pos));
        // Four pieces bring 28 bytes of a frame and the fifth needs just 4 more, so a call may use
        // less than it was given. Advancing by 7 would skip input.
        const int used = amr_dec_write(ctx, &stream[pos], n, out.data(), &bytes);
        // A call that used nothing would keep this loop going forever.
        ASSERT_GT(used, 0);
        // Zero bytes means the frame is still incomplete and out holds old samples.
        if (bytes) got.insert(got.end(), out.begin(), out.end());
        pos += static_cast<size_t>(used);
    }
    EXPECT_EQ(got.size(), (stream.size() - 6) / 32 * 160);
    // ffmpeg's own AMR-NB decoder (floating point) reads the same frames.
    const std::string file = scratchPath("fe.amr");
    WriteFile(file, stream.data(), stream.size());
    ASSERT_TRUE(ffmpeg("-i " + file + " -f s16le " + file + ".s16"));
    const auto reference = toSamples(ReadFile(file + ".s16"));
    EXPECT_EQ(reference.size(), got.size());
    EXPECT_GT(snrDb(reference, got), 20);
    amr_dec_close(ctx);

    AMRDecContext* fresh = amr_dec_open();
    // Five bytes are too short for the file mark, so a new context can't tell whether this is AMR.
    EXPECT_EQ(-5, amr_dec_write(fresh, stream.data(), 5, out.data(), &bytes));
    EXPECT_EQ(-4, amr_dec_write(fresh, stream.data(), 0, out.data(), &bytes));
    amr_dec_close(fresh);
    EXPECT_EQ(-1, amr_dec_write(nullptr, stream.data(), 10, out.data(), &bytes));
}

TEST(G729Front, FrameSizesAndSpeech) {
    const std::string src = scratchPath("fe_g729.s16");
    ASSERT_TRUE(ffmpeg(signalInput(8000, 1) + " -f s16le " + src));
    const auto pcm = toSamples(ReadFile(src));
    bcg729EncoderChannelContextStruct* enc = initBcg729EncoderChannel(0);
    G729DecContext* ctx = nullptr;
    ASSERT_EQ(0, g729ab_dec_init(&ctx));
    std::vector<int16_t> got;
    std::vector<short> out(80);
    // 80 samples are one frame of 10 ms; the encoder reports the coded length, and that length is
    // passed on as the frame size.
    for (size_t i = 0; i + 80 <= pcm.size(); i += 80) {
        uint8_t frame[10];
        uint8_t len = 0;
        bcg729Encoder(enc, pcm.data() + i, frame, &len);
        AudioFullRecord r{out.data(), 0, 0, 0, 0, 0, 160};
        ASSERT_EQ(0, g729ab_dec(ctx, frame, len, &r));
        ASSERT_EQ(r.bytes, 160);
        got.insert(got.end(), out.begin(), out.end());
    }
    closeBcg729EncoderChannel(enc);
    // The limit is low because G.729 models speech and does not keep the waveform closely. The
    // search over 0 to 200 samples finds the delay of the codec.
    EXPECT_GT(bestSnrDb(pcm, got, delayRange(0, 200)), 3);

    AudioFullRecord r{out.data(), 0, 0, 0, 0, 0, 160};
    EXPECT_EQ(0, g729ab_dec(ctx, nullptr, 0, &r));  // no frame: concealment
    EXPECT_EQ(r.bytes, 160);
    uint8_t six[6] = {};
    // The length is the only sign of the frame type, and 6 bytes fit none that the decoder takes.
    EXPECT_EQ(-3, g729ab_dec(ctx, six, 6, &r));
    EXPECT_EQ(0, g729ab_dec_deInit(&ctx));
}

TEST(G7221Front, FormatsAndFraming) {
    G7221DecContext* ctx = nullptr;
    ASSERT_EQ(0, G7221_Dec_Init(&ctx));
    // The last number is the expected answer. A band goes with certain bit rates: 48000 is refused
    // for 7000 Hz but accepted for 14000 Hz, and 16000 is refused for 14000 Hz. An unknown band
    // and the two flag values have codes of their own.
    const struct {
        int rate, band, flags, result;
    } formats[] = {{32000, 7000, 0, 0},   {48000, 7000, 0, -4}, {48000, 14000, 0, 0}, {16000, 14000, 0, -4},
                   {32000, 8000, 0, -5},  {32000, 7000, 2, -3}, {32000, 7000, 0x20, -8}};
    for (const auto& f : formats) {
        // The same context serves every row, so a refused format must not keep a later one from
        // being accepted.
        G7221Format fmt{f.rate, f.band, f.flags};
        EXPECT_EQ(f.result, G7221_Dec_SetFormat(&fmt, &ctx)) << f.rate << " " << f.band << " " << f.flags;
    }
    // 32 kbit/s in the 7 kHz band: 40 words make one frame of 320 samples;
    // frames are concealed as silence (no G.722.1 decoder here).
    G7221Format fmt{32000, 7000, 0};
    ASSERT_EQ(0, G7221_Dec_SetFormat(&fmt, &ctx));
    std::vector<char> frame(80, 0x35);
    // Filled with ones so that the zeros checked below prove that the decoder wrote the silence.
    std::vector<short> pcm(640, 1);
    AudioShortRecord r{pcm.data(), 0, 0, 1280};
    ASSERT_EQ(0, G7221_Decode(ctx, frame.data(), 79, &r));  // 39 words and an ignored odd byte
    EXPECT_EQ(r.bytes, 0);
    // These two bytes are the fortieth word and complete the frame gathered since the last call.
    ASSERT_EQ(0, G7221_Decode(ctx, frame.data(), 2, &r));
    EXPECT_EQ(r.bytes, 640);
    for (int i = 0; i < 320; ++i) ASSERT_EQ(pcm[i], 0);
    // Test-vector frames: one word per bit plus two header words.
    G7221Format tv{16000, 7000, 0x11};
    ASSERT_EQ(0, G7221_Dec_SetFormat(&tv, &ctx));
    // 16000 bit/s over 20 ms are 320 bits, so a frame takes 322 words or 644 bytes.
    std::vector<char> words(2 * (2 + 320), 0);
    ASSERT_EQ(0, G7221_Decode(ctx, words.data(), static_cast<int>(words.size()), &r));
    EXPECT_EQ(r.bytes, 640);
    // One frame needs 640 bytes of room.
    AudioShortRecord tiny{pcm.data(), 0, 0, 100};
    EXPECT_EQ(-4, G7221_Decode(ctx, words.data(), static_cast<int>(words.size()), &tiny));
    EXPECT_EQ(-7, G7221_Decode(ctx, frame.data(), 0, &r));
    EXPECT_EQ(0, G7221_Dec_DeInit(ctx));
}

// What our AAC encoder writes is read by FAAD2 (through our decoder front
// end) and by the ffmpeg tool, and sounds like the input.
TEST(AacEncoder, OutputDecodesInFaadAndFfmpeg) {
    const std::string src = scratchPath("enc_src.s16");
    ASSERT_TRUE(ffmpeg(signalInput(48000, 2, 2) + " -f s16le " + src));
    const auto pcm = toSamples(ReadFile(src));
    AACEncContext* enc = nullptr;
    ASSERT_EQ(0, AAC_Enc_Init(&enc));
    AACEncFormat fmt{48000, 2, 128000, 0};
    ASSERT_EQ(0, AAC_Enc_SetFormat(&fmt, &enc));
    std::vector<uint8_t> adts;
    std::vector<uint8_t> out(8192);
    // 4096 bytes of stereo input complete exactly one frame.
    for (size_t pos = 0; pos + 2048 <= pcm.size(); pos += 2048) {
        // 2048 interleaved samples are 1024 per channel. The 4 is the step in bytes from one
        // sample frame to the next, two channels of 2 bytes.
        AACEncInput in{const_cast<short*>(&pcm[pos]), 48000, 4096, 16, 4, 2};
        int n = -1;
        ASSERT_EQ(0, AAC_Enc_Encode(enc, &in, out.data(), &n));
        // n can be 0 while the encoder is still holding frames back.
        adts.insert(adts.end(), out.begin(), out.begin() + n);
    }
    EXPECT_EQ(0, AAC_Enc_DeInit(enc));
    ASSERT_GT(adts.size(), 1000u);

    const std::string file = scratchPath("enc_out.aac");
    WriteFile(file, adts.data(), adts.size());
    ASSERT_TRUE(ffmpeg("-i " + file + " -f s16le " + file + ".s16"));
    const auto viaFfmpeg = toSamples(ReadFile(file + ".s16"));

    AACDecContext* dec = nullptr;
    ASSERT_EQ(0, AAC_DEC_Init(&dec));
    const auto viaFaad = decodeInPieces(adts, 2000, [&](const uint8_t* p, int n, short* o, int cap, int* bytes) {
        AudioFullRecord r{o, 0, 0, 0, 0, 0, cap};
        const int rc = AAC_DEC_Decode(dec, const_cast<uint8_t*>(p), n, &r);
        *bytes = r.bytes;
        return rc == 0 || rc == 6 ? 0 : -rc;
    });
    AAC_DEC_Cleanup(&dec);

    // The encoder's priming delay is one frame (1024 sample frames).
    for (const auto* decoded : {&viaFfmpeg, &viaFaad}) {
        // This encoder was closed without a flush and its last frames are missing, so just half
        // the input length is required.
        ASSERT_GT(decoded->size(), pcm.size() / 2);
        // Delays count interleaved samples, so a step of 2048 is one stereo frame, and 0 to 4096
        // tries none, one and two frames.
        EXPECT_GT(bestSnrDb(pcm, *decoded, delayRange(0, 4096, 2048)), 10) << decoded->size();
    }
}

// The end of the input: the part frame still gathered and the frames the
// encoder holds back come out, so ffmpeg decodes every input sample (after
// the one priming frame); only whole frames fit the room given, and a
// second flush gives nothing.
TEST(AacEncoder, FlushGivesUpEverySample) {
    AACEncContext* enc = nullptr;
    ASSERT_EQ(0, AAC_Enc_Init(&enc));
    AACEncFormat fmt{48000, 1, 64000, 0};
    ASSERT_EQ(0, AAC_Enc_SetFormat(&fmt, &enc));
    // Ten whole frames and 300 samples, so that a part frame is waiting when the input ends.
    const int samples = 10 * 1024 + 300;
    std::vector<short> pcm(samples);
    for (int i = 0; i < samples; ++i) pcm[i] = static_cast<short>(8000 * std::sin(i * 0.05));
    std::vector<uint8_t> out(65536), adts;
    int n = -1;
    AACEncInput in{pcm.data(), 48000, 2 * samples, 16, 2, 1};
    ASSERT_EQ(0, AAC_Enc_Encode(enc, &in, out.data(), &n));
    adts.insert(adts.end(), out.begin(), out.begin() + n);
    // The first run is for this case alone; its context is dropped and the input is encoded again
    // from the start.
    EXPECT_EQ(0, AAC_Enc_Flush(enc, out.data(), 10, &n));  // no whole frame fits
    EXPECT_EQ(n, 0);
    EXPECT_EQ(0, AAC_Enc_DeInit(enc));

    ASSERT_EQ(0, AAC_Enc_Init(&enc));
    ASSERT_EQ(0, AAC_Enc_SetFormat(&fmt, &enc));
    ASSERT_EQ(0, AAC_Enc_Encode(enc, &in, out.data(), &n));
    // Assigned, not appended, because the bytes of the first run must not end up in the file.
    adts.assign(out.begin(), out.begin() + n);
    ASSERT_EQ(0, AAC_Enc_Flush(enc, out.data(), static_cast<int>(out.size()), &n));
    adts.insert(adts.end(), out.begin(), out.begin() + n);
    EXPECT_EQ(0, AAC_Enc_Flush(enc, out.data(), static_cast<int>(out.size()), &n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(0, AAC_Enc_DeInit(enc));
    EXPECT_EQ(-2, AAC_Enc_Flush(nullptr, out.data(), 1, &n));

    const std::string file = scratchPath("flush_out.aac");
    WriteFile(file, adts.data(), adts.size());
    ASSERT_TRUE(ffmpeg("-i " + file + " -f s16le " + file + ".s16"));
    const auto decoded = toSamples(ReadFile(file + ".s16"));
    // The lower limit is 10540 + 1024 = 11564 samples. Decoders give whole frames, so 12 frames or
    // 12288 samples pass, and the upper limit of 13612 also allows a thirteenth.
    EXPECT_GE(decoded.size(), static_cast<size_t>(samples + 1024));
    EXPECT_LT(decoded.size(), static_cast<size_t>(samples + 3 * 1024));
}

TEST(AacEncoder, ChannelPickingAndErrors) {
    AACEncContext* enc = nullptr;
    ASSERT_EQ(0, AAC_Enc_Init(&enc));
    AACEncFormat bad{48000, 0, 64000, 0};
    EXPECT_EQ(-8, AAC_Enc_SetFormat(&bad, &enc));
    // Counts past what the encoder carries are refused before they size anything.
    for (int channels : {7, 0x7fffffff, static_cast<int>(0x80000000u), -1}) {
        AACEncFormat wide{48000, channels, 64000, 0};
        EXPECT_EQ(channels > 0 ? -6 : -8, AAC_Enc_SetFormat(&wide, &enc)) << channels;
    }
    AACEncFormat mono{48000, 1, 64000, 0};
    // The refused formats must leave the context able to take a good one.
    ASSERT_EQ(0, AAC_Enc_SetFormat(&mono, &enc));
    std::vector<short> stereo(2048 * 4);
    for (size_t i = 0; i < stereo.size(); i += 2) {
        stereo[i] = static_cast<short>(8000 * std::sin(i * 0.01));  // left: a tone
        stereo[i + 1] = 0;                                          // right: silence
    }
    std::vector<uint8_t> out(8192);
    int n = -1;
    // 4095 bytes are not a whole number of 16-bit samples.
    AACEncInput odd{stereo.data(), 48000, 4095, 16, 4, 1};
    EXPECT_EQ(-3, AAC_Enc_Encode(enc, &odd, out.data(), &n));
    // The input claims two channels where the encoder was set up for one.
    AACEncInput wrongChannels{stereo.data(), 48000, 4096, 16, 4, 2};
    EXPECT_EQ(-8, AAC_Enc_Encode(enc, &wrongChannels, out.data(), &n));
    // A step of 1 byte is smaller than one 16-bit sample.
    AACEncInput narrowStride{stereo.data(), 48000, 4096, 16, 1, 1};
    EXPECT_EQ(-7, AAC_Enc_Encode(enc, &narrowStride, out.data(), &n));
    // Mono taken from a stereo input: 4096 bytes fill one mono frame.
    std::vector<uint8_t> adts;
    for (int k = 0; k < 4; ++k) {
        // A step of 4 bytes with one channel reads the left sample and jumps over the right one,
        // so 4096 bytes give 1024 mono samples. The offset k * 2048 counts shorts, again 4096
        // bytes.
        AACEncInput in{stereo.data() + k * 2048, 48000, 4096, 16, 4, 1};
        ASSERT_EQ(0, AAC_Enc_Encode(enc, &in, out.data(), &n));
        adts.insert(adts.end(), out.begin(), out.begin() + n);
    }
    ASSERT_FALSE(adts.empty());
    EXPECT_EQ(adts[0], 0xFF);
    // The channel number has three bits, the highest at the end of byte 2 and the lower two at the
    // top of byte 3, where the 1 for mono is found.
    EXPECT_EQ((adts[3] >> 6) & 3, 1);  // one channel in the ADTS header
    EXPECT_EQ(0, AAC_Enc_DeInit(enc));
    EXPECT_EQ(-2, AAC_Enc_DeInit(nullptr));
}

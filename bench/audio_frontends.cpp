// Decode speed of the engine's audio front ends (AAC over FAAD2, MP3 over
// libmad, its own MPEG-1 layer II, G.711, G.723.1, AMR-NB) and of its AAC
// encoder front end against libavcodec on the same streams made by ffmpeg.
// Prints samples per second of both and their ratio. (G.729, G.722.1 and
// Vorbis are left out: libavcodec has no G.729 encoder nor a G.722.1 one to
// make their streams, and Vorbis packets need an Ogg demuxer on its side.
// AMR-NB is encoded here with opencore's encoder, ffmpeg's tool may lack it.)
//
// Usage: strovin_bench_audio_frontends
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <opencore-amrnb/interf_enc.h>
}

#include "AudioCodec/AacEncoder.h"
#include "AudioCodec/G711.h"
#include "BenchClips.h"
#include "audio/AudioDecoderFrontEnds.h"
#include "audio/Mp2Decoder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Packets = benchclips::Units;
using benchclips::ReadFile;
constexpr int kSeconds = 30, kRounds = 3;

// A stream of the test signal made by the ffmpeg tool (once per machine).
Bytes MakeStream(const std::string& name, int rate, int channels, const std::string& encodeArgs)
{
    const std::string path = "/tmp/strovin_bench_audio_" + name;
    Bytes bytes = ReadFile(path);
    // A file left by an earlier run is used as it is. After a change to the signal, kSeconds or
    // the encoder arguments, the old file has to be deleted or the name changed, or the old stream
    // is still measured.
    if (!bytes.empty()) return bytes;
    // A 440 Hz tone with a weaker one at 3000 Hz, which stays below half of the lowest sample rate
    // used here, 8000.
    const std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i \"sine=frequency=440:sample_rate=" +
                                std::to_string(rate) + ",aeval=val(0)*0.8+0.1*sin(2*PI*3000*t)\" -t " +
                                std::to_string(kSeconds) + " -ac " + std::to_string(channels) + " " + encodeArgs +
                                " " + path;
    if (std::system(command.c_str()) != 0) return {};
    return ReadFile(path);
}

// Cuts packets of one size after skipping a header; a shorter rest is dropped. With skip 6 and
// size 32, a 70-byte stream gives two packets, at 6 and 38, and a 69-byte one gives one.
Packets SplitFixed(const Bytes& stream, size_t skip, size_t size)
{
    Packets packets;
    for (size_t pos = skip; pos + size <= stream.size(); pos += size)
        packets.emplace_back(stream.begin() + pos, stream.begin() + pos + size);
    return packets;
}

// Best samples per second (all channels) over a few rounds of `run`, which
// answers the samples it produced.
double Rate(const std::function<long()>& run)
{
    // A run that produces no samples leaves this at 0, which the callers take as a failure.
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const long samples = run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The highest rate belongs to the shortest round, the one least disturbed by the rest of
        // the machine.
        best = std::max(best, samples / seconds);
    }
    return best;
}

// Opens a new decoder for every call, so the set-up is part of the timed round, as it is for our
// front ends. Answers 0 when the decoder cannot be opened.
long DecodeWithLibav(AVCodecID id, const Packets& packets, int rate, int channels)
{
    const AVCodec* codec = avcodec_find_decoder(id);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Raw G.711 carries no header, so its decoder learns the rate and channel count from here
    // alone.
    ctx->sample_rate = rate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return 0;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    long samples = 0;
    auto receive = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            // nb_samples counts one channel: a stereo frame of 1024 adds 2048, the same measure as
            // our side's count of interleaved samples.
            samples += long(frame->nb_samples) * frame->ch_layout.nb_channels;
            av_frame_unref(frame);
        }
    };
    for (const Bytes& p : packets) {
        // Allocates the data with the padding libavcodec requires behind it, which the vectors do
        // not have.
        av_new_packet(packet, int(p.size()));
        std::copy(p.begin(), p.end(), packet->data);
        avcodec_send_packet(ctx, packet);
        av_packet_unref(packet);
        receive();
    }
    // A null packet starts draining: frames the decoder still holds back come out in the receive
    // that follows.
    avcodec_send_packet(ctx, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    return samples;
}

// Feeds the stream to a front end in 4 KiB pieces; `call` answers the bytes
// of samples one piece produced.
long DecodeInPieces(const Bytes& stream, const std::function<int(const uint8_t*, int, short*, int)>& call)
{
    // Static, so that the 2 MiB are allocated and cleared once and not in every timed round. Each
    // piece writes from the start again, since only the amount produced matters.
    static std::vector<short> pcm(1 << 20);
    long samples = 0;
    for (size_t pos = 0; pos < stream.size(); pos += 4096) {
        // Pieces are cut without regard to frames, so a frame may begin in one call and end in the
        // next.
        const int n = int(std::min<size_t>(4096, stream.size() - pos));
        samples += call(stream.data() + pos, n, pcm.data(), int(pcm.size() * 2)) / 2;
    }
    return samples;
}

struct DecoderCase {
    const char* name;
    AVCodecID id;
    int rate, channels;
    std::string file, args;
    // Makes the packets for libavcodec's side; ours below gets the whole stream and does its own
    // cutting.
    std::function<Packets(const Bytes&)> split;
    std::function<long(const Bytes&)> ours;
    const char* library = nullptr;  // the outside library that does the decoding, if any
};

// Front ends with the full output record.
long DecodeFull(const Bytes& s, const std::function<int(uint8_t*, int, AudioFullRecord*)>& decode)
{
    return DecodeInPieces(s, [&](const uint8_t* p, int len, short* pcm, int cap) {
        // A new record for each piece, with its byte count at 0, so a piece that completes no
        // frame adds nothing. The result of decode is ignored; the count in the record is what
        // matters.
        AudioFullRecord r{pcm, 0, 0, 0, 0, 0, cap};
        decode(const_cast<uint8_t*>(p), len, &r);
        return r.bytes;
    });
}

// The context is created and released inside the timed call, so every round starts from a fresh
// decoder.
long OursAac(const Bytes& s)
{
    AACDecContext* ctx = nullptr;
    AAC_DEC_Init(&ctx);
    const long n = DecodeFull(s, [&](uint8_t* p, int len, AudioFullRecord* r) { return AAC_DEC_Decode(ctx, p, len, r); });
    AAC_DEC_Cleanup(&ctx);
    return n;
}

long OursMp3(const Bytes& s)
{
    MP3DecContext* ctx = nullptr;
    MP3_dec_init(&ctx);
    const long n = DecodeFull(s, [&](uint8_t* p, int len, AudioFullRecord* r) { return MP3_dec(ctx, p, len, r); });
    MP3_dec_deInit(ctx);
    return n;
}

long OursMp2(const Bytes& s)
{
    MP2DecContext* ctx = nullptr;
    MP2L2_dec_init(&ctx);
    const long n = DecodeInPieces(s, [&](const uint8_t* p, int len, short* pcm, int cap) {
        MP2DecOutput r{pcm, 0, 0, 0, cap};
        MP2L2_dec(ctx, p, len, &r);
        return r.bytes;
    });
    MP2L2_dec_deInit(ctx);
    return n;
}

// At 24 bytes a frame, the first 4096-byte piece holds 170 whole frames and 16 bytes of the next,
// whose other 8 arrive with the following piece.
long OursG723(const Bytes& s)
{
    G7231DecContext* ctx = nullptr;
    g723dec_init(&ctx);
    const long n = DecodeInPieces(s, [&](const uint8_t* p, int len, short* pcm, int cap) {
        AudioShortRecord r{pcm, 0, 0, cap};
        g723dec(ctx, reinterpret_cast<const char*>(p), len, &r);
        return r.bytes;
    });
    g723dec_deInit(&ctx);
    return n;
}

long OursAmr(const Bytes& s)
{
    AMRDecContext* ctx = amr_dec_open();
    long samples = 0;
    // One AMR-NB frame: 20 ms at 8000 Hz are 160 samples.
    std::vector<short> pcm(160);
    for (size_t pos = 0; pos < s.size();) {
        int bytes = 0;
        // The decoder is offered all that is left, from the file header on, and says how much it
        // took; the position advances by that amount.
        const int used = amr_dec_write(ctx, s.data() + pos, int(s.size() - pos), pcm.data(), &bytes);
        // Without this, a call that takes nothing would repeat forever at the same position.
        if (used < 1) break;
        pos += size_t(used);
        samples += bytes / 2;
    }
    amr_dec_close(ctx);
    return samples;
}

// G.711 turns each byte into one 16-bit sample, so a 4096-byte piece fills 8192 bytes of the far
// larger buffer; the capacity is therefore not passed on.
long OursG711(const Bytes& s, int (*decode)(unsigned char*, short*, int, int*))
{
    return DecodeInPieces(s, [&](const uint8_t* p, int len, short* pcm, int) {
        int bytes = 0;
        decode(const_cast<uint8_t*>(p), pcm, len, &bytes);
        return bytes;
    });
}

// AMR-NB at 12.2 kbit/s in the storage format ("#!AMR\n", 32-byte frames).
Bytes MakeAmrStream()
{
    const Bytes raw = MakeStream("pcm_8k_mono.s16", 8000, 1, "-f s16le");
    Bytes stream = {'#', '!', 'A', 'M', 'R', '\n'};
    // 0 turns discontinuous transmission off. Silence frames would be shorter, and the fixed cut
    // of 32 bytes in RunDecoders needs frames of equal size.
    void* encoder = Encoder_Interface_init(0);
    unsigned char frame[64];
    // 320 bytes are 160 samples of 16 bits, one 20 ms frame. Thirty seconds are 480000 bytes, so
    // 1500 frames and, with the 6-byte header, a stream of 48006 bytes.
    for (size_t pos = 0; pos + 320 <= raw.size(); pos += 320) {
        const int n = Encoder_Interface_Encode(encoder, MR122, reinterpret_cast<const short*>(raw.data() + pos), frame, 0);
        stream.insert(stream.end(), frame, frame + n);
    }
    Encoder_Interface_exit(encoder);
    return stream;
}

void RunDecoders()
{
    // The split must fit the encoder arguments beside it. G.723.1 at 6300 bit/s has 24-byte
    // frames, so another bit rate needs another size. The AMR row skips the 6-byte file header;
    // its file and arguments stay unused because MakeAmrStream builds the stream. The MP3
    // arguments leave out the Xing and ID3v2 headers, so that the file starts with audio frames.
    // G.711 has no frames, and 4096 merely matches the pieces our side gets.
    const DecoderCase cases[] = {
        {"AAC (FAAD2)", AV_CODEC_ID_AAC, 48000, 2, "aac.adts", "-c:a aac -b:a 128k -f adts",
         [](const Bytes& s) { return benchclips::SplitAccessUnits(s, AV_CODEC_ID_AAC); }, OursAac, "FAAD2"},
        {"MP3 (libmad)", AV_CODEC_ID_MP3, 44100, 2, "lame.mp3", "-c:a libmp3lame -b:a 128k -write_xing 0 -id3v2_version 0 -f mp3",
         [](const Bytes& s) { return benchclips::SplitAccessUnits(s, AV_CODEC_ID_MP3); }, OursMp3, "libmad"},
        {"MP2", AV_CODEC_ID_MP2, 48000, 2, "layer2.mp2", "-c:a mp2 -b:a 192k -f mp2",
         [](const Bytes& s) { return benchclips::SplitAccessUnits(s, AV_CODEC_ID_MP2); }, OursMp2},
        {"G.723.1", AV_CODEC_ID_G723_1, 8000, 1, "g723.tco", "-c:a g723_1 -b:a 6300 -f g723_1",
         [](const Bytes& s) { return SplitFixed(s, 0, 24); }, OursG723},
        {"AMR-NB", AV_CODEC_ID_AMR_NB, 8000, 1, "nb.amr", "",
         [](const Bytes& s) { return SplitFixed(s, 6, 32); }, OursAmr},
        {"G.711 A-law", AV_CODEC_ID_PCM_ALAW, 8000, 1, "g711.alaw", "-f alaw",
         [](const Bytes& s) { return SplitFixed(s, 0, 4096); }, [](const Bytes& s) { return OursG711(s, g711a_Decode); }},
        {"G.711 mu-law", AV_CODEC_ID_PCM_MULAW, 8000, 1, "g711.ulaw", "-f mulaw",
         [](const Bytes& s) { return SplitFixed(s, 0, 4096); }, [](const Bytes& s) { return OursG711(s, g711u_Decode); }},
    };
    for (const DecoderCase& c : cases) {
        const Bytes stream = c.id == AV_CODEC_ID_AMR_NB ? MakeAmrStream() : MakeStream(c.file, c.rate, c.channels, c.args);
        if (stream.empty()) {
            std::printf("%-14s no stream (ffmpeg failed)\n", c.name);
            continue;
        }
        // Cut before the clock starts: libavcodec's time holds no parsing, while our front ends
        // find the frames within theirs.
        const Packets packets = c.split(stream);
        // The counts of the last round, printed beside the rates: a ratio means little when the
        // two sides did not produce about the same number of samples.
        long ourSamples = 0, theirSamples = 0;
        const double ours = Rate([&] { return ourSamples = c.ours(stream); });
        const double theirs = Rate([&] { return theirSamples = DecodeWithLibav(c.id, packets, c.rate, c.channels); });
        std::printf("%-14s decode: ours %.1f Msamples/s (%ld), libavcodec %.1f Msamples/s (%ld), ", c.name, ours / 1e6,
                    ourSamples, theirs / 1e6, theirSamples);
        // Also keeps a rate of 0 out of the division.
        if (theirs > 0)
            std::printf("ours / libavcodec = %.2f\n", ours / theirs);
        else
            std::printf("libavcodec failed: no ratio\n");
        if (c.library)
            std::printf("%-14s   (this is %s's own decoding speed: the front end only hands it the frames)\n", "", c.library);
    }
}

// 48 kHz stereo at 128 kbit/s, 1024-sample frames.
void RunAacEncoder()
{
    const Bytes raw = MakeStream("pcm_48k_stereo.s16", 48000, 2, "-f s16le");
    if (raw.empty()) return;
    const auto* pcm = reinterpret_cast<const short*>(raw.data());
    // 4 bytes for a stereo pair of samples and 1024 pairs a frame. Thirty seconds are 5760000
    // bytes, so 1406 whole frames; the quarter frame left over is not encoded.
    const size_t frames = raw.size() / 4 / 1024;
    std::vector<uint8_t> out(8192);
    const double ours = Rate([&] {
        AACEncContext* enc = nullptr;
        AAC_Enc_Init(&enc);
        AACEncFormat format{48000, 2, 128000, 0};
        AAC_Enc_SetFormat(&format, &enc);
        for (size_t f = 0; f < frames; ++f) {
            // A step of 2048 interleaved shorts is 1024 for each channel, or 4096 bytes.
            AACEncInput in{const_cast<short*>(pcm + f * 2048), 48000, 4096, 16, 4, 2};
            int n = 0;
            AAC_Enc_Encode(enc, &in, out.data(), &n);
        }
        AAC_Enc_DeInit(enc);
        // Counts the samples fed in, not the encoded bytes. Both sides answer the same number, so
        // the ratio compares time alone.
        return long(frames * 2048);
    });
    const double theirs = Rate([&] {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->sample_rate = 48000;
        ctx->bit_rate = 128000;
        // The format libavcodec's own AAC encoder accepts; the 16-bit input is converted to it in
        // the loop below.
        ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&ctx->ch_layout, 2);
        // No samples give a rate of 0 and a printed ratio of 0.00. The suffix L keeps the type
        // equal to the other return's, as the lambda's deduced result type requires.
        if (avcodec_open2(ctx, codec, nullptr) < 0) return 0L;
        AVFrame* frame = av_frame_alloc();
        AVPacket* packet = av_packet_alloc();
        for (size_t f = 0; f < frames; ++f) {
            // Unreferencing the frame below resets these fields and drops its buffer, so both are
            // set up anew for every frame.
            frame->nb_samples = 1024;
            frame->format = AV_SAMPLE_FMT_FLTP;
            av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
            av_frame_get_buffer(frame, 0);
            // libavcodec's encoder takes planar float: the conversion is part of its cost here.
            for (int c = 0; c < 2; ++c) {
                auto* dst = reinterpret_cast<float*>(frame->data[c]);
                // Takes one channel out of the interleaved pairs: frame 1, sample 2, channel 1 is
                // read from index 2048 + 4 + 1 = 2053. Dividing by 32768 brings the values into
                // the range from -1 to just below 1.
                for (int i = 0; i < 1024; ++i) dst[i] = pcm[f * 2048 + size_t(i) * 2 + size_t(c)] / 32768.0f;
            }
            avcodec_send_frame(ctx, frame);
            av_frame_unref(frame);
            while (avcodec_receive_packet(ctx, packet) == 0) av_packet_unref(packet);
        }
        // A null frame tells the encoder that the input has ended; the packets it still holds are
        // then fetched, so that their cost is counted too.
        avcodec_send_frame(ctx, nullptr);
        while (avcodec_receive_packet(ctx, packet) == 0) av_packet_unref(packet);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
        return long(frames * 2048);
    });
    std::printf("%-14s encode: ours %.2f Msamples/s, libavcodec %.2f Msamples/s, ours / libavcodec = %.2f\n",
                "AAC encoder", ours / 1e6, theirs / 1e6, theirs > 0 ? ours / theirs : 0.0);
}

}  // namespace

int main()
{
    // Keeps libavcodec's warnings and notes out of the printed results.
    av_log_set_level(AV_LOG_ERROR);
    RunDecoders();
    RunAacEncoder();
    return 0;
}

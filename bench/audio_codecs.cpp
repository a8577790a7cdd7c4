// Decode speed of our G.726, IMA ADPCM and Microsoft ADPCM decoders against
// libavcodec's decoders of the same streams; prints our speed over theirs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "audio/G726Decoder.h"
#include "audio/ImaAdpcm.h"
#include "audio/MsAdpcm.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kRate = 8000;
constexpr int kSeconds = 10;

// Ten seconds of a steady 440 Hz tone plus a rising sweep. The sweep's frequency is the derivative
// of (100 + 300t)t, so 100 + 600t: 700 Hz after one second. The amplitudes add up to 14000 at
// most, so the cast to 16 bits cannot overflow.
std::vector<int16_t> signal() {
    std::vector<int16_t> s(kRate * kSeconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = static_cast<int16_t>(9000 * std::sin(2 * M_PI * 440 * t) + 5000 * std::sin(2 * M_PI * (100 + 300 * t) * t));
    }
    return s;
}

// Opens an encoder or a decoder with the same mono 16-bit settings. When the open fails,
// avcodec_free_context also sets c to null, so the caller gets null; otherwise the caller must
// free the context.
AVCodecContext* openCodec(const AVCodec* codec, int64_t bitRate, int blockAlign) {
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->sample_rate = kRate;
    av_channel_layout_default(&c->ch_layout, 1);
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->bit_rate = bitRate;
    c->block_align = blockAlign;
    // libavcodec's G.726 decoder takes its code size from this field; 32000 bit/s at 8000
    // samples/s is 4 bits a sample.
    c->bits_per_coded_sample = 4;
    if (avcodec_open2(c, codec, nullptr) < 0) avcodec_free_context(&c);
    return c;
}

// Encodes the signal with a libavcodec encoder into packets.
struct Stream {
    std::vector<std::vector<uint8_t>> packets;
    // Set by the encoder when it opens and passed on to the decoders that need to know the block
    // length.
    int blockAlign = 0;
};

// Answers an empty stream when the encoder cannot be opened.
Stream encode(AVCodecID id, int64_t bitRate) {
    Stream st;
    AVCodecContext* enc = openCodec(avcodec_find_encoder(id), bitRate, 0);
    if (!enc) return st;
    st.blockAlign = enc->block_align;
    const auto pcm = signal();
    // A frame size of 0 means the encoder accepts any length, and 1024 samples are used then.
    const int frame = enc->frame_size > 0 ? enc->frame_size : 1024;
    AVFrame* f = av_frame_alloc();
    AVPacket* p = av_packet_alloc();
    // A last piece shorter than a frame is dropped: with 1024 samples a frame, 78 frames use 79872
    // of the 80000 samples.
    for (size_t pos = 0; pos + frame <= pcm.size(); pos += frame) {
        // av_frame_get_buffer sizes the buffer from these three fields, and av_frame_unref below
        // clears them, so they are set again for every frame.
        f->nb_samples = frame;
        f->format = AV_SAMPLE_FMT_S16;
        av_channel_layout_copy(&f->ch_layout, &enc->ch_layout);
        av_frame_get_buffer(f, 0);
        std::copy(pcm.begin() + pos, pcm.begin() + pos + frame, reinterpret_cast<int16_t*>(f->data[0]));
        avcodec_send_frame(enc, f);
        av_frame_unref(f);
        while (avcodec_receive_packet(enc, p) == 0) {
            st.packets.emplace_back(p->data, p->data + p->size);
            av_packet_unref(p);
        }
    }
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&enc);
    return st;
}

// Encoding and opening the decoder come before the timed loop. One decoder stays open over all
// iterations and the sample count adds up across them.
void decodeWithLibav(benchmark::State& state, AVCodecID id, int64_t bitRate) {
    const Stream st = encode(id, bitRate);
    AVCodecContext* dec = openCodec(avcodec_find_decoder(id), bitRate, st.blockAlign);
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    int64_t samples = 0;
    for (auto _ : state) {
        for (const auto& pk : st.packets) {
            // libavcodec reads a little past the end of a packet, and av_new_packet allocates the
            // padding this needs. The allocation and the copy are inside the timed loop and count
            // towards libavcodec's time.
            av_new_packet(p, static_cast<int>(pk.size()));
            std::copy(pk.begin(), pk.end(), p->data);
            avcodec_send_packet(dec, p);
            av_packet_unref(p);
            while (avcodec_receive_frame(dec, f) == 0) {
                samples += f->nb_samples;
                av_frame_unref(f);
            }
        }
    }
    // Makes the library compute items_per_second, here samples per second, which RatioReporter
    // collects.
    state.SetItemsProcessed(samples);
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&dec);
}

void BM_G726_ffmpeg(benchmark::State& state) { decodeWithLibav(state, AV_CODEC_ID_ADPCM_G726, 32000); }
void BM_IMA_ffmpeg(benchmark::State& state) { decodeWithLibav(state, AV_CODEC_ID_ADPCM_IMA_WAV, 0); }
void BM_MSADPCM_ffmpeg(benchmark::State& state) { decodeWithLibav(state, AV_CODEC_ID_ADPCM_MS, 0); }

void BM_G726_ours(benchmark::State& state) {
    const Stream st = encode(AV_CODEC_ID_ADPCM_G726, 32000);
    // Room for 65536 samples; every packet is decoded to the start of the buffer, over the one
    // before.
    std::vector<short> out(1 << 16);
    int64_t samples = 0;
    for (auto _ : state) {
        G726Context* ctx = nullptr;
        g726_dec_init(&ctx);
        // Must match the encoder: 32000 bit/s over 8000 samples/s gives 4 bits. It can be set only
        // after the init, which puts the context into ctx.
        ctx->codeSize = 4;
        for (const auto& pk : st.packets) {
            G726Output o{out.data(), 0, 0};
            g726_dec(ctx, const_cast<uint8_t*>(pk.data()), static_cast<int>(pk.size()), &o);
            samples += o.samples;
        }
        g726_dec_deInit(&ctx);
    }
    state.SetItemsProcessed(samples);
}

void BM_IMA_ours(benchmark::State& state) {
    const Stream st = encode(AV_CODEC_ID_ADPCM_IMA_WAV, 0);
    std::vector<short> out(1 << 16);
    int64_t samples = 0;
    for (auto _ : state) {
        IMAContext* ctx = nullptr;
        IMA_Init(&ctx);
        for (const auto& pk : st.packets) {
            // The decoder is told the block length the encoder chose, since the packets come
            // without a WAV header that would state it.
            IMADecodeOutput o{out.data(), 0, st.blockAlign, 0, 0};
            IMA_Decode(ctx, pk.data(), static_cast<int>(pk.size()), &o);
            samples += o.producedBytes / 2;
        }
        IMA_Cleanup(ctx);
    }
    state.SetItemsProcessed(samples);
}

// No context is set up here: a call gets nothing but one block and the output buffer.
void BM_MSADPCM_ours(benchmark::State& state) {
    const Stream st = encode(AV_CODEC_ID_ADPCM_MS, 0);
    std::vector<short> out(1 << 16);
    int64_t samples = 0;
    for (auto _ : state) {
        for (const auto& pk : st.packets) {
            int bytes = 0;
            ms_adpcm_dec(const_cast<uint8_t*>(pk.data()), out.data(), static_cast<int>(pk.size()), &bytes);
            samples += bytes / 2;
        }
    }
    state.SetItemsProcessed(samples);
}

// main builds these names from "BM_", the codec and "_ours" or "_ffmpeg"; a renamed function loses
// its ratio line.
BENCHMARK(BM_G726_ours);
BENCHMARK(BM_G726_ffmpeg);
BENCHMARK(BM_IMA_ours);
BENCHMARK(BM_IMA_ffmpeg);
BENCHMARK(BM_MSADPCM_ours);
BENCHMARK(BM_MSADPCM_ffmpeg);

// Collects samples per second of every run to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const auto it = r.counters.find("items_per_second");
            // Several runs under one name leave the rate of the last.
            if (it != r.counters.end()) rates[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* codec : {"G726", "IMA", "MSADPCM"}) {
        // operator[] gives 0 for a name that never ran, for example one left out by a filter on
        // the command line, and the test below then skips that codec.
        const double ours = reporter.rates[std::string("BM_") + codec + "_ours"];
        const double theirs = reporter.rates[std::string("BM_") + codec + "_ffmpeg"];
        if (ours > 0 && theirs > 0)
            std::printf("%-8s decode: ours %.1f Msamples/s, libavcodec %.1f Msamples/s, ours/libavcodec = %.2f\n", codec,
                        ours / 1e6, theirs / 1e6, ours / theirs);
    }
    benchmark::Shutdown();
    return 0;
}
